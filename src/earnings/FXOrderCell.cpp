/*
 * Lays out a distribution order row: five labels made with makeFxLabel on a white content view.
 * setModel formats the model's texts into them, and resizeEvent places them at fixed heights
 * within 15-point side margins.
 */
#include "earnings/FXOrderCell.h"

#include "earnings/FxLabel.h"

#include <QLabel>

namespace {
constexpr int kMargin = 15;
const QColor kGrey(153, 153, 153);
const QColor kAccent(233, 0, 56);
} // namespace

FXOrderCell::FXOrderCell(QWidget* parent)
    : TableViewCell(QStringLiteral("FXOrderCell"), parent),
      creatTime_(makeFxLabel(contentView(), QStringLiteral("creatTime"), 12, kGrey)),
      orderStatus_(makeFxLabel(contentView(), QStringLiteral("orderStatus"), 13, kAccent,
                               Qt::AlignRight | Qt::AlignVCenter)),
      commission_(makeFxLabel(contentView(), QStringLiteral("commission"), 18, kAccent,
                              Qt::AlignRight | Qt::AlignVCenter)),
      nickName_(makeFxLabel(contentView(), QStringLiteral("nickName"), 14, Qt::black)),
      orderNum_(makeFxLabel(contentView(), QStringLiteral("orderNum"), 13, kGrey))
{
    contentView()->setAutoFillBackground(true);
    contentView()->setPalette(QPalette(Qt::white));
}

void FXOrderCell::setModel(const FXOrderModer& model)
{
    creatTime_->setText(model.time);
    orderStatus_->setText(model.type);
    // For example, commission "3.20" shows as +3.20.
    commission_->setText(QStringLiteral("+%1").arg(model.commission));
    nickName_->setText(QStringLiteral("分销商:%1").arg(model.nickname));
    // The two-argument arg fills %1 and %2 in one pass, so a % inside lv is not replaced again.
    // For example, lv "2" and orderId "8801" give 2:8801.
    orderNum_->setText(QStringLiteral("%1:%2").arg(model.lv, model.orderId));
}

void FXOrderCell::resizeEvent(QResizeEvent* event)
{
    TableViewCell::resizeEvent(event);
    // With width 375, inner is 345. Time and state each get 172 points, the name 245, and the
    // commission the last 100 points from x 260.
    const int inner = width() - 2 * kMargin;
    creatTime_->setGeometry(kMargin, 8, inner / 2, 20);
    orderStatus_->setGeometry(kMargin + inner / 2, 8, inner / 2, 20);
    nickName_->setGeometry(kMargin, 40, inner - 100, 24);
    commission_->setGeometry(width() - kMargin - 100, 40, 100, 24);
    orderNum_->setGeometry(kMargin, 74, inner, 22);
}
