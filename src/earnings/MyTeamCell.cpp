/*
 * Builds a team member's row of four labels, the name and join time on the left and the commission
 * and team size right-aligned on the right. setModel keeps a copy of the model and fills the
 * labels from it. Positions are set only in resizeEvent, from the row's current width.
 */
#include "earnings/MyTeamCell.h"

#include "earnings/FxLabel.h"

#include <QLabel>

namespace {
constexpr int kMargin = 15;
const QColor kGrey(153, 153, 153);
const QColor kAccent(233, 0, 56);
} // namespace

MyTeamCell::MyTeamCell(QWidget* parent)
    : TableViewCell(QStringLiteral("MyTeamCell"), parent),
      nickNameLabel_(makeFxLabel(contentView(), QStringLiteral("nickNameLabel"), 15, Qt::black)),
      registerTimeLabel_(makeFxLabel(contentView(), QStringLiteral("registerTimeLabel"), 12, kGrey)),
      incomeLabel_(makeFxLabel(contentView(), QStringLiteral("incomeLabel"), 15, kAccent,
                               Qt::AlignRight | Qt::AlignVCenter)),
      memberLabel_(makeFxLabel(contentView(), QStringLiteral("memberLabel"), 12, kGrey,
                               Qt::AlignRight | Qt::AlignVCenter))
{
    contentView()->setAutoFillBackground(true);
    contentView()->setPalette(QPalette(Qt::white));
}

void MyTeamCell::setModel(const MyTeamModel& model)
{
    model_ = model;
    nickNameLabel_->setText(QStringLiteral("%1(%2)").arg(model.nickname, model.phone));
    registerTimeLabel_->setText(model.time);
    incomeLabel_->setText(model.j_commission);
    // count is a text and goes in as given, so an empty count leaves the suffix alone.
    memberLabel_->setText(QStringLiteral("%1个成员").arg(model.count));
}

void MyTeamCell::resizeEvent(QResizeEvent* event)
{
    TableViewCell::resizeEvent(event);
    // The width between the two margins, split in two: for a row 375 wide, (375 − 30) / 2 = 172.
    const int half = (width() - 2 * kMargin) / 2;
    // The name gets 40 more than half, and the income on the same line gets 40 less, so the two
    // meet without overlapping. With half 172, the name ends at 15 + 212 = 227 and the income
    // starts at 375 − 15 − 172 + 40 = 228.
    nickNameLabel_->setGeometry(kMargin, 12, half + 40, 22);
    registerTimeLabel_->setGeometry(kMargin, 38, half, 18);
    incomeLabel_->setGeometry(width() - kMargin - half + 40, 12, half - 40, 22);
    memberLabel_->setGeometry(width() - kMargin - half, 38, half, 18);
}
