/*
 * Builds one menu tile within the given frame: the named library image centred horizontally near
 * the top and a centred title beneath it.
 */
#include "earnings/XYFXMenuView.h"

#include "earnings/FxLabel.h"
#include "platform/ui/ImageLibrary.h"
#include "platform/ui/ImageView.h"

#include <QLabel>

namespace {
constexpr int kIconSide = 38;
} // namespace

XYFXMenuView::XYFXMenuView(const QRect& frame, const QString& title, const QString& imageStr, QWidget* parent)
    : QWidget(parent)
{
    setGeometry(frame);
    auto* icon = new ImageView(ImageLibrary::named(imageStr), this);
    // Positions are in the tile's own coordinates, so only the frame's width matters; a 75-wide
    // tile puts the icon at x 18.
    icon->setGeometry((frame.width() - kIconSide) / 2, 15, kIconSide, kIconSide);
    QLabel* label = makeFxLabel(this, QStringLiteral("menuTitle"), 14, Qt::black, Qt::AlignCenter);
    label->setText(title);
    label->setGeometry(0, 58, frame.width(), 19);
}
