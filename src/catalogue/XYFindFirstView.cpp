/*
 * Lays out a large tile: the labels over the left half, a first picture under them in that half,
 * and a square half the tile's width, centred vertically, in the right half.
 */
#include "catalogue/XYFindFirstView.h"

#include <QRectF>

namespace {
constexpr qreal kTitleTop = 8;
// Room above and below the first picture.
constexpr qreal kImageMargin = 46;
} // namespace

XYFindFirstView::XYFindFirstView(const QRectF& frame, const QString& title, const QString& detailTitle,
                                 const QString& image1Str, const QString& image2Str, QWidget* parent)
    : XYFindGoodsViewTile(frame, title, detailTitle, kTitleTop, frame.width() / 2, parent)
{
    const qreal w = frame.width();
    const qreal h = frame.height();
    // On a 150-high tile the description ends at 43, so this picture runs from 43 to 147.
    const QRectF first(1, detailBottom(), w / 2 - 2, h - kImageMargin);
    addImage(first, image1Str);
    addImage(QRectF(first.right(), h / 2 - w / 4, w / 2, w / 2), image2Str);
    fitLabelsToWhatIsSeen();
}
