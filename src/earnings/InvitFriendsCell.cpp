/*
 * Lays out four equal single-line labels across the screen width. setModel fills them from an
 * order: the level, the nickname, the reward with its state, and the time.
 */
#include "earnings/InvitFriendsCell.h"

#include "platform/ui/Font.h"
#include "platform/ui/OneLineLabel.h"
#include "platform/ui/Window.h"

namespace {
constexpr int kColumns = 4;
constexpr int kLabelHeight = 21;
} // namespace

InvitFriendsCell::InvitFriendsCell(QWidget* parent)
    : TableViewCell(QStringLiteral("InvitFriendsCell"), parent)
{
    setObjectName(QStringLiteral("InvitFriendsCell"));
    // Column width comes from the screen, not from the cell. On a 375-wide screen each label is 93
    // wide, which leaves 3 pixels at the right.
    const int width = Window::screenSize().width() / kColumns;
    for (int column = 0; column < kColumns; ++column) {
        auto* label = new OneLineLabel(contentView());
        label->setObjectName(QStringLiteral("label"));
        label->setFont(Font::systemFontOfSize(12));
        label->setAlignment(Qt::AlignCenter);
        label->setAdjustsFontSizeToFitWidth(true);
        // Vertically at kHeight / 2 - 10, which is 11 for the 43-high cell, so the 21-high label
        // ends at 32.
        label->setGeometry(column * width, kHeight / 2 - 10, width, kLabelHeight);
        labels_.append(label);
    }
}

void InvitFriendsCell::setModel(const MyInvitModel& model)
{
    model_ = model;
    // The reward always shows two decimals: 3.5 becomes "3.50", followed by a space and the order
    // state.
    textArray_ = {model.lv, model.nickname,
                  QStringLiteral("%1 %2").arg(QString::number(model.fcommission, 'f', 2), model.orderStatus),
                  model.time};
    for (int column = 0; column < kColumns; ++column)
        labels_.at(column)->setText(textArray_.at(column));
}
