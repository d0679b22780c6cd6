/*
 * Builds one quick-menu tile at its frame in the constructor: an icon kIconSide square, centred
 * across the tile near its top, and the title on one centred line below it. Nothing is laid out
 * again later.
 */
#include "catalogue/XYMenuView.h"

#include "kit/UIImageViewBXExtension.h"
#include "platform/ui/Font.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/OneLineLabel.h"

namespace {
constexpr int kIconTop = 15;
constexpr int kTitleTop = 58;
constexpr int kTitleHeight = 19;
constexpr int kTitleFontSize = 14;
} // namespace

XYMenuView::XYMenuView(const QRectF& frame, const QString& title, const QString& imageStr, QWidget* parent)
    : QWidget(parent)
{
    setGeometry(frame.toRect());
    const int w = width();

    auto* icon = new ImageView(this);
    // The icon is centred with integer division. For example, a width of 75 gives x = (75 - 38) /
    // 2 = 18, which leaves 19 points on the right.
    icon->setGeometry((w - kIconSide) / 2, kIconTop, kIconSide, kIconSide);
    UIImageView::setHeader(icon, imageStr);

    auto* label = new OneLineLabel(this);
    label->setText(title);
    label->setGeometry(0, kTitleTop, w, kTitleHeight);
    label->setAlignment(Qt::AlignCenter);
    label->setFont(Font::systemFontOfSize(kTitleFontSize));
}
