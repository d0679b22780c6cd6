/*
 * Lays out a commission row: an 80-point time column on the left with the year over the rest of
 * the time, the level-and-order line over the buyer's nickname to its right, and the amount
 * right-aligned at the far edge. setModel fills the labels; resizeEvent places them from the
 * cell's current size.
 */
#include "earnings/TXMyCommisionCell.h"

#include "earnings/FxLabel.h"

#include <QLabel>

namespace {
constexpr int kMargin = 15;
constexpr int kTimeWidth = 80;
const QColor kGrey(153, 153, 153);
const QColor kAccent(233, 0, 56);
} // namespace

QString TXMyCommisionCell::yearOf(const QString& time)
{
    // The first four characters, or fewer if the time is shorter.
    return time.left(4);
}

QString TXMyCommisionCell::monthOf(const QString& time)
{
    // The service writes the year, a separator, then the rest; a short time has no rest.
    return time.mid(5);
}

TXMyCommisionCell::TXMyCommisionCell(QWidget* parent)
    : TableViewCell(QStringLiteral("TXMyCommisionCell"), parent),
      orderNum_(makeFxLabel(contentView(), QStringLiteral("orderNum"), 13, Qt::black)),
      nickname_(makeFxLabel(contentView(), QStringLiteral("nickname"), 12, kGrey)),
      money_(makeFxLabel(contentView(), QStringLiteral("money"), 16, kAccent,
                         Qt::AlignRight | Qt::AlignVCenter)),
      year_(makeFxLabel(contentView(), QStringLiteral("year"), 14, Qt::black, Qt::AlignCenter)),
      timeMonth_(makeFxLabel(contentView(), QStringLiteral("time_month"), 11, kGrey, Qt::AlignCenter))
{
    contentView()->setAutoFillBackground(true);
    contentView()->setPalette(QPalette(Qt::white));
}

void TXMyCommisionCell::setModel(const CommissionOModel& model)
{
    // Joins level and order number with a colon: lv "1" and orderId "8812" give "1:8812".
    orderNum_->setText(QStringLiteral("%1:%2").arg(model.lv, model.orderId));
    nickname_->setText(model.nickname);
    money_->setText(model.return_commission);
    year_->setText(yearOf(model.time));
    timeMonth_->setText(monthOf(model.time));
}

void TXMyCommisionCell::resizeEvent(QResizeEvent* event)
{
    TableViewCell::resizeEvent(event);
    // The time column spans kTimeWidth from the left edge; year and the rest stack at y 10 and 32.
    year_->setGeometry(0, 10, kTimeWidth, 20);
    timeMonth_->setGeometry(0, 32, kTimeWidth, 18);
    const int textLeft = kTimeWidth + 5;
    // The text starts 5 points past the time column and leaves 90 on the right for the amount; a
    // 375-wide row gives 375 - 85 - 90 = 200.
    orderNum_->setGeometry(textLeft, 10, width() - textLeft - 90, 20);
    nickname_->setGeometry(textLeft, 32, width() - textLeft - 90, 18);
    // The amount is 80 wide and ends kMargin from the right; it takes the full height so its
    // vertical centring lands mid-row. At width 375 it spans 280 to 360.
    money_->setGeometry(width() - kMargin - 80, 0, 80, height());
}
