/*
 * Builds one message-list row: a grey band with the centred time above an inset white card that
 * holds the title and the wrapped body. The constructor creates and styles the labels once.
 * setModel only swaps their text. layoutSubviews places everything from the content width and the
 * fixed kHeight, so a row's height never depends on how long its text is.
 */
#include "account/DetailMsgCell.h"

#include "account/MineStyle.h"
#include "account/MsgModel.h"

#include <QLabel>

namespace {
constexpr int kMargin = 10;
constexpr int kTimeHeight = 28;
constexpr int kPadding = 12;
} // namespace

// awakeFromNib runs right after construction, before any model has been set.
DetailMsgCell* DetailMsgCell::loadFromNib(QWidget* parent)
{
    auto* cell = new DetailMsgCell(parent);
    cell->awakeFromNib();
    return cell;
}

QString DetailMsgCell::timeText(const QString& time)
{
    return QStringLiteral("— %1 —").arg(time);
}

DetailMsgCell::DetailMsgCell(QWidget* parent)
    : TableViewCell(QStringLiteral("Cell"), parent), card_(new QWidget(contentView())),
      time_(new QLabel(contentView())), msgTitle_(new QLabel(card_)), msgContent_(new QLabel(card_))
{
    // The time sits on the list's grey, above the white card.
    MineStyle::setBackground(this, MineStyle::kTableBackground);
    MineStyle::setBackground(contentView(), MineStyle::kTableBackground);
    MineStyle::setBackground(card_, Qt::white);
    MineStyle::style(time_, QStringLiteral("time"), 12, MineStyle::kGrey);
    time_->setAlignment(Qt::AlignCenter);
    MineStyle::style(msgTitle_, QStringLiteral("msgTitle"), 15, MineStyle::kDark);
    MineStyle::style(msgContent_, QStringLiteral("msgContent"), 13, MineStyle::kGrey);
    msgContent_->setWordWrap(true);
    // The service's texts are shown as written, never read as markup.
    for (QLabel* label : {time_, msgTitle_, msgContent_})
        label->setTextFormat(Qt::PlainText);
    msgContent_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // The card and the time let clicks pass through to the cell, so the whole row stays
    // selectable.
    for (QWidget* view : {card_, static_cast<QWidget*>(time_)})
        view->setAttribute(Qt::WA_TransparentForMouseEvents);
}

void DetailMsgCell::setModel(const MsgModel& model)
{
    time_->setText(timeText(model.time));
    msgTitle_->setText(model.title);
    msgContent_->setText(model.msg);
}

void DetailMsgCell::layoutSubviews()
{
    TableViewCell::layoutSubviews();
    const int width = contentView()->width();
    time_->setGeometry(0, 0, width, kTimeHeight);
    // With kHeight 146, the card runs from y 28 to 146 and is 118 high. On a 375-wide row it is
    // 355 wide, starting at x 10.
    card_->setGeometry(kMargin, kTimeHeight, width - 2 * kMargin, kHeight - kTimeHeight);
    const int inner = card_->width() - 2 * kPadding;
    msgTitle_->setGeometry(kPadding, kPadding, inner, 20);
    // The body starts 26 below the title's top: 20 for the title plus a 6-pixel gap. It takes the
    // rest of the card, which is 118 − 24 − 26 = 68 pixels.
    msgContent_->setGeometry(kPadding, kPadding + 26, inner, card_->height() - 2 * kPadding - 26);
}
