#pragma once

#include <QWidget>

class QLabel;
class QRectF;

// What the find-goods block's large and small tiles share: a hairline border, a title and below it
// a grey line of description, and remote pictures over the placeholder.
class XYFindGoodsViewTile : public QWidget
{
    Q_OBJECT

public:
    QLabel* titleLabel() const { return titleLabel_; }
    QLabel* detailTitleLable() const { return detailTitleLable_; }

protected:
    // The title at (10, titleTop), the description 5 points below it, both labelWidth wide.
    XYFindGoodsViewTile(const QRectF& frame, const QString& title, const QString& detailTitle, qreal titleTop,
                        qreal labelWidth, QWidget* parent);

    // The bottom of the description line.
    int detailBottom() const;
    void addImage(const QRectF& frame, const QString& address);

private:
    QLabel* titleLabel_;
    QLabel* detailTitleLable_;
};
