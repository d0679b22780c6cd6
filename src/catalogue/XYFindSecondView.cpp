/*
 * Lays out a small tile: full-width labels from 5 points down, then one picture under them, 1
 * point in from each side and 43 shorter than the tile.
 */
#include "catalogue/XYFindSecondView.h"

#include "platform/foundation/Log.h"

#include <QRectF>

namespace {
constexpr qreal kTitleTop = 5;
constexpr qreal kImageMargin = 43;
} // namespace

XYFindSecondView::XYFindSecondView(const QRectF& frame, const QString& title, const QString& detailTitle,
                                   const QString& imageStr, QWidget* parent)
    : XYFindGoodsViewTile(frame, title, detailTitle, kTitleTop, frame.width(), parent)
{
    const qreal w = frame.width();
    const qreal h = frame.height();
    Log::write(QString::asprintf("ViewWidth is %f", w));
    Log::write(QString::asprintf("ViewHeight is %f", h));
    // On a 120-high tile the description ends at 40, so the picture runs from 40 to 117.
    addImage(QRectF(1, detailBottom(), w - 2, h - kImageMargin), imageStr);
    fitLabelsToWhatIsSeen();
}
