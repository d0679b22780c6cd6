/*
 * Builds the menu row: an FXQuickView as wide as the screen and kHeight tall inside the content
 * view, forwarding each tapped tile's index to the delegate's OnTapFXMenuView.
 */
#include "earnings/QuickMenuCell.h"

#include "earnings/FXCellClickDelegate.h"
#include "earnings/FXQuickView.h"
#include "platform/ui/Window.h"

QuickMenuCell::QuickMenuCell(FXCellClickDelegate* delegate, QWidget* parent)
    : TableViewCell(QStringLiteral("QuickMenuCell"), parent), delegate_(delegate),
      menuView_(new FXQuickView(
          QRect(0, 0, Window::screenSize().width(), kHeight),
          [this](int index) { delegate_->OnTapFXMenuView(index); }, contentView()))
{
    // Without auto-fill the palette's white would not be painted behind the tiles.
    contentView()->setAutoFillBackground(true);
    contentView()->setPalette(QPalette(Qt::white));
}
