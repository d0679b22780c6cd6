/*
 * Shows the commission summary. An accent-coloured top band holds the withdrawable amount under
 * its caption, and below it three columns show the pending, settled and withdrawn amounts over
 * their captions. The constructor creates every label once, setModel changes only their texts, and
 * resizeEvent places them all from the current width.
 */
#include "earnings/CommissionCell.h"

#include "earnings/FxLabel.h"

#include <QLabel>

namespace {
const QColor kAccent(233, 0, 56);
const QColor kGrey(102, 102, 102);
constexpr int kTopHeight = 170;
} // namespace

CommissionCell::CommissionCell(QWidget* parent)
    : TableViewCell(QStringLiteral("CommissionCell"), parent), top_(new QWidget(contentView())),
      tyLabel_(makeFxLabel(contentView(), QStringLiteral("tyLabel"), 36, Qt::white, Qt::AlignCenter)),
      ddzLabel_(makeFxLabel(contentView(), QStringLiteral("ddzLabel"), 16, kAccent, Qt::AlignCenter)),
      successedLabel_(
          makeFxLabel(contentView(), QStringLiteral("successedLabel"), 16, kAccent, Qt::AlignCenter)),
      wjsLabel_(makeFxLabel(contentView(), QStringLiteral("wjsLabel"), 16, kAccent, Qt::AlignCenter))
{
    const QStringList captions{QStringLiteral("可提现佣金(元)"), QStringLiteral("待结算"),
                               QStringLiteral("已结算"), QStringLiteral("已提现")};
    for (const QString& caption : captions) {
        // Only the first caption, which sits on the band, is white. captions_ is empty only on the
        // first pass, so the other three are grey.
        QLabel* label = makeFxLabel(contentView(), QString(), 13, captions_.isEmpty() ? Qt::white : kGrey,
                                    Qt::AlignCenter);
        label->setText(caption);
        captions_.append(label);
    }
    top_->setAutoFillBackground(true);
    // A palette built from one colour uses that colour for the window as well, so the automatic
    // fill paints the band in the accent colour.
    top_->setPalette(QPalette(kAccent));
    contentView()->setAutoFillBackground(true);
    contentView()->setPalette(QPalette(Qt::white));
}

void CommissionCell::setModel(const CommissionsModel& model)
{
    tyLabel_->setText(model.ky_commission);
    ddzLabel_->setText(model.ddz_commission);
    successedLabel_->setText(model.success_commission);
    wjsLabel_->setText(model.wjs_commission);
}

void CommissionCell::resizeEvent(QResizeEvent* event)
{
    TableViewCell::resizeEvent(event);
    top_->setGeometry(0, 0, width(), kTopHeight);
    // Caption 0 belongs to the band. Captions 1 to 3 line up under the three amounts.
    captions_.at(0)->setGeometry(0, 80, width(), 20);
    tyLabel_->setGeometry(0, 105, width(), 50);
    // For example, width 375 gives three 125-point columns at x 0, 125 and 250, with amounts at y
    // 200 and captions at y 230. Integer division can leave up to two points unused on the right.
    const int third = width() / 3;
    const QList<QLabel*> amounts{ddzLabel_, successedLabel_, wjsLabel_};
    for (int column = 0; column < amounts.size(); ++column) {
        amounts.at(column)->setGeometry(column * third, kTopHeight + 30, third, 24);
        captions_.at(column + 1)->setGeometry(column * third, kTopHeight + 60, third, 20);
    }
}
