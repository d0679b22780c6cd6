#pragma once

#include <QWidget>

class OneLineLabel;
class QRectF;

// What the find-goods block's large and small tiles share: a hairline border, a title and below it
// a grey line of description, and remote pictures over the placeholder, drawn whole at their own
// proportions.
class XYFindGoodsViewTile : public QWidget
{
    Q_OBJECT

public:
    OneLineLabel* titleLabel() const { return titleLabel_; }
    OneLineLabel* detailTitleLable() const { return detailTitleLable_; }

protected:
    // The title at (10, titleTop), the description 5 points below it, both labelWidth wide.
    XYFindGoodsViewTile(const QRectF& frame, const QString& title, const QString& detailTitle, qreal titleTop,
                        qreal labelWidth, QWidget* parent);

    // The bottom of the description line.
    int detailBottom() const;
    void addImage(const QRectF& frame, const QString& address);
    // Ends each line where it stops being seen, at the tile's edge or at a picture laid over it, so
    // that a text too long for it ends in an ellipsis there. Called once the pictures are in place.
    void fitLabelsToWhatIsSeen();
    void paintEvent(QPaintEvent* event) override;

private:
    OneLineLabel* titleLabel_;
    OneLineLabel* detailTitleLable_;
};
