/*
 * Base of the find-goods tiles. The constructor makes the title and description labels at fixed
 * offsets and greys the description; a subclass then places pictures from detailBottom with
 * addImage and calls fitLabelsToWhatIsSeen last, so each label ends at the tile's edge or at a
 * picture overlapping it. paintEvent draws the hairline border.
 */
#include "catalogue/XYFindGoodsViewTile.h"

#include "kit/UIImageViewBXExtension.h"
#include "platform/ui/Font.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/OneLineLabel.h"

#include <QPainter>
#include <algorithm>

namespace {
constexpr qreal kBorderWidth = 0.2;
const QColor kBorderColour(220, 220, 220);
const QColor kDetailColour(182, 182, 182);
constexpr qreal kLabelLeft = 10;
constexpr qreal kLabelHeight = 15;
constexpr qreal kLabelGap = 5;
constexpr int kFontSize = 14;

// Left-aligned, vertically centred, 14-point text, its frame rounded to whole points.
OneLineLabel* makeLabel(const QString& text, const QRectF& frame, QWidget* parent)
{
    auto* label = new OneLineLabel(parent);
    label->setText(text);
    label->setGeometry(frame.toRect());
    label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    label->setFont(Font::systemFontOfSize(kFontSize));
    return label;
}
} // namespace

XYFindGoodsViewTile::XYFindGoodsViewTile(const QRectF& frame, const QString& title,
                                         const QString& detailTitle, qreal titleTop, qreal labelWidth,
                                         QWidget* parent)
    : QWidget(parent),
      titleLabel_(makeLabel(title, QRectF(kLabelLeft, titleTop, labelWidth, kLabelHeight), this)),
      detailTitleLable_(
          makeLabel(detailTitle,
                    QRectF(kLabelLeft, titleTop + kLabelHeight + kLabelGap, labelWidth, kLabelHeight), this))
{
    setGeometry(frame.toRect());
    QPalette palette = detailTitleLable_->palette();
    palette.setColor(QPalette::WindowText, kDetailColour);
    detailTitleLable_->setPalette(palette);
}

int XYFindGoodsViewTile::detailBottom() const
{
    // QRect::bottom() is top + height - 1, so the +1 gives the first row below: a description at
    // 28, 15 high, gives 43.
    return detailTitleLable_->geometry().bottom() + 1;
}

void XYFindGoodsViewTile::addImage(const QRectF& frame, const QString& address)
{
    auto* image = new ImageView(this);
    image->setGeometry(frame.toRect());
    image->setContentMode(ImageView::ContentMode::ScaleAspectFit);
    UIImageView::setUrlImg(image, address);
}

void XYFindGoodsViewTile::fitLabelsToWhatIsSeen()
{
    const QList<ImageView*> pictures = findChildren<ImageView*>(Qt::FindDirectChildrenOnly);
    for (OneLineLabel* label : {titleLabel_, detailTitleLable_}) {
        // The same +1 turns the last column into the right edge; a label reaching past the tile
        // stops at its width.
        int right = std::min(width(), label->geometry().right() + 1);
        for (const ImageView* picture : pictures) {
            const QRect frame = picture->geometry();
            // Only an overlapping picture that begins right of the label's start cuts it: a label
            // from 10 ending at 104 over a picture starting at 93 becomes 83 wide.
            if (frame.intersects(label->geometry()) && frame.left() > label->x())
                right = std::min(right, frame.left());
        }
        label->resize(right - label->x(), label->height());
    }
}

// Drawn by the tile itself, not by a layer effect: a widget with a graphics effect repaints over
// whatever covers it, and these tiles repaint as their pictures come in under the launch picture.
void XYFindGoodsViewTile::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(kBorderColour, kBorderWidth));
    // Half the pen width in from each side, so the 0.2-point stroke lies wholly inside the tile.
    const qreal inset = kBorderWidth / 2;
    painter.drawRect(QRectF(rect()).adjusted(inset, inset, -inset, -inset));
}
