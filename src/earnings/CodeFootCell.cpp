/*
 * Fills the share row with a CommissionFootView that spans the screen width at 90 points high.
 * Each tapped index goes to the delegate given here, which is captured as a plain pointer and so
 * has to stay valid while the cell lives.
 */
#include "earnings/CodeFootCell.h"

#include "earnings/CommissionFootView.h"
#include "earnings/FXCellClickDelegate.h"
#include "platform/ui/Window.h"

namespace {
constexpr int kMenuHeight = 90;
} // namespace

CodeFootCell::CodeFootCell(FXCellClickDelegate* delegate, QWidget* parent)
    : QWidget(parent), menuView_(new CommissionFootView(
                           QRect(0, 0, Window::screenSize().width(), kMenuHeight),
                           [delegate](int index) { delegate->OnTapFXMenuView(index); }, this))
{
    setObjectName(QStringLiteral("CodeFootCell"));
}
