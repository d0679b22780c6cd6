/*
 * Builds the distribution centre's header cell: makeFxLabel labels and two white buttons on a
 * content view filled with the accent colour. setModel keeps a copy of the model, loads the cached
 * avatar and writes the amounts, name and join date. resizeEvent places everything in fixed points
 * against the current width. Either button's tap goes to the delegate with tag 1 or 2, so the
 * delegate must be non-null and outlive the cell.
 */
#include "earnings/DisCenterFirstCell.h"

#include "earnings/ButtonClickDelegate.h"
#include "earnings/FxLabel.h"
#include "kit/UIImageViewBXExtension.h"
#include "platform/foundation/UserDefaults.h"
#include "platform/ui/Button.h"
#include "platform/ui/Font.h"
#include "platform/ui/ImageView.h"

#include <QLabel>

namespace {
// The same red the distribution centre's bar backdrop uses, so the header and the bar read as one
// area.
const QColor kAccent(242, 21, 72);
constexpr int kAvatarSide = 60;
// The red area's height. The buttons start one point below it, so a 1-point accent line shows
// between the red area and the buttons.
constexpr int kTopHeight = 218;
} // namespace

// The labels are built in the initializer list in member order, each as a child of the content
// view, which owns them.
DisCenterFirstCell::DisCenterFirstCell(ButtonClickDelegate* delegate, QWidget* parent)
    : TableViewCell(QStringLiteral("DisCenterFirstCell"), parent), delegate_(delegate),
      headerImg_(new ImageView(contentView())),
      totalMoneyLabel_(
          makeFxLabel(contentView(), QStringLiteral("totalMoneyLabel"), 14, Qt::white, Qt::AlignCenter)),
      usedMoneyLabel_(
          makeFxLabel(contentView(), QStringLiteral("usedMoneyLabel"), 30, Qt::white, Qt::AlignCenter)),
      usedCaption_(makeFxLabel(contentView(), QString(), 13, Qt::white, Qt::AlignCenter)),
      nickName_(makeFxLabel(contentView(), QStringLiteral("nickName"), 15, Qt::white)),
      registerTime_(makeFxLabel(contentView(), QStringLiteral("registerTime"), 12, Qt::white)),
      moreBtn_(makeButton(QStringLiteral("moreBtn"), QStringLiteral("我的佣金"), 1)),
      drawBtn_(makeButton(QStringLiteral("drawBtn"), QStringLiteral("佣金明细"), 2))
{
    headerImg_->setObjectName(QStringLiteral("headerImg"));
    usedCaption_->setText(QStringLiteral("可提现佣金(元)"));
    contentView()->setAutoFillBackground(true);
    // Fills the content view with the accent, which also shows in the 1-point gaps around and
    // between the buttons.
    contentView()->setPalette(QPalette(kAccent));
}

// Makes one of the two white buttons. tag is the number its click reports to the delegate.
QAbstractButton* DisCenterFirstCell::makeButton(const QString& name, const QString& title, int tag)
{
    auto* button = new Button(contentView());
    button->setObjectName(name);
    button->setText(title);
    button->setFont(Font::systemFontOfSize(15));
    button->setTitleColor(Qt::black);
    button->setBackgroundColor(Qt::white);
    // tag is captured by value, so each button reports its own number. Every click calls delegate_
    // directly.
    connect(button, &Button::clicked, this, [this, tag] { delegate_->ButtonClickMethod(tag); });
    return button;
}

void DisCenterFirstCell::setModel(const FXCenterInfoModel& model)
{
    // The copy in model_ is kept, but the labels below are filled from the argument.
    model_ = model;
    // The cached profile's avatar: the reply's own is not the one the user chose last.
    UIImageView::setHeader(headerImg_,
                           UserDefaults::standardUserDefaults().stringForKey(QStringLiteral("head_img")));
    // For example, lj_commission "12.50" shows as 累计佣金:12.50元.
    totalMoneyLabel_->setText(QStringLiteral("累计佣金:%1元").arg(model.lj_commission));
    usedMoneyLabel_->setText(model.commission);
    nickName_->setText(model.nickname);
    registerTime_->setText(QStringLiteral("加入时间:%1").arg(model.time));
}

void DisCenterFirstCell::resizeEvent(QResizeEvent* event)
{
    TableViewCell::resizeEvent(event);
    const int w = width();
    // The clear bar covers the top 64 points.
    headerImg_->setGeometry(20, 76, kAvatarSide, kAvatarSide);
    nickName_->setGeometry(90, 82, w - 110, 22);
    registerTime_->setGeometry(90, 108, w - 110, 18);
    usedCaption_->setGeometry(0, 138, w, 18);
    usedMoneyLabel_->setGeometry(0, 156, w, 36);
    totalMoneyLabel_->setGeometry(0, 194, w, 20);
    // Width 375 gives moreBtn x 0 and width 186, and drawBtn x 187 and width 188, leaving a
    // 1-point gap at x 186. At height 263 each button is 263 − 218 − 1 = 44 tall.
    moreBtn_->setGeometry(0, kTopHeight + 1, w / 2 - 1, height() - kTopHeight - 1);
    drawBtn_->setGeometry(w / 2, kTopHeight + 1, w - w / 2, height() - kTopHeight - 1);
}
