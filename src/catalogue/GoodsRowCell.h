#pragma once

#include "kit/SuperTableViewCell.h"

class ClockAnimation;
class ImageView;
class QLabel;

// The row of the user's own goods lists (favourites, foot prints): the good's picture on the left,
// its title and price beside it, over the separator line. The picture fades in as the row appears.
class GoodsRowCell : public SuperTableViewCell
{
    Q_OBJECT

public:
    static constexpr int kHeight = 102;
    static constexpr qreal kFirstAlpha = 0.1;
    static constexpr qint64 kFadeInMs = 900;

    ImageView* img() const { return img_; }
    QLabel* title() const { return title_; }
    QLabel* price() const { return price_; }

    void awakeFromNib() override;

protected:
    explicit GoodsRowCell(QWidget* parent);
    // The picture "goods_img", the title and the price after "￥".
    void showGoods(const QString& image, const QString& goodsTitle, const QString& goodsPrice);
    // A label of the row in the system font of that size and that colour.
    QLabel* makeLabel(const QString& objectName, qreal fontSize, const QColor& colour);
    // Where the texts start: right of the picture.
    static constexpr int kTextLeft = 102;
    void layoutSubviews() override;
    // Places the row's own texts for its width.
    virtual void layoutTexts(int width) = 0;

private:
    ImageView* img_;
    QLabel* title_;
    QLabel* price_;
    ClockAnimation* fade_;
};
