/*
 * Builds the reset's second screen: two captioned password fields and a confirm button stacked
 * downwards, each placed from the bottom of the widget above it. A tap reaches ComfirmMethod
 * through clickBtnMethod, which compares the button's "tag" property with ConfirmTag.
 * ComfirmMethod checks both entries with PasswordForm, signs the user name and the MD5 of the new
 * password with Times, and posts them through request_, so a second tap before the reply sends
 * nothing. reset() reads the reply: anything but a "success" of one shows the service's tip,
 * otherwise the success HUD and a login screen pushed on top.
 */
#include "account/ResetPwdViewController.h"

#include "account/AccountField.h"
#include "account/AccountSteps.h"
#include "account/PasswordForm.h"
#include "kit/UIViewFrame.h"
#include "platform/ui/Button.h"
#include "platform/ui/Font.h"
#include "platform/ui/Hud.h"
#include "platform/ui/Window.h"
#include "service/JsonValue.h"
#include "service/ReplySuccess.h"
#include "service/Times.h"
#include "service/XYNetworkAPI.h"

#include <QLabel>
#include <QLineEdit>

namespace {
constexpr int kMargin = 15;
constexpr int kRowHeight = 40;
// The system red.
const QColor kRed(255, 59, 48);
const QString kPlaceholder = QStringLiteral("8-25位密码，包含英文和数字");

int contentWidth()
{
    // The width between the two margins, so a 375-point-wide screen gives 345.
    return Window::screenSize().width() - 2 * kMargin;
}
} // namespace

ResetPwdViewController::ResetPwdViewController()
{
    setTitle(QStringLiteral("重置密码"));
}

void ResetPwdViewController::viewDidLoad()
{
    SuperViewController::viewDidLoad();
    // With the caption at 15 and 30 high, addLabel answers 45 + 15 = 60 as the field's top.
    const int passwordY = addLabel(QStringLiteral("请输入新密码"), kMargin);
    secondTF_ = AccountField::createSecure(view(), QRect(kMargin, passwordY, contentWidth(), kRowHeight),
                                           kPlaceholder);
    secondTF_->setObjectName(QStringLiteral("secondTF"));
    // The second caption sits 20 below the first field: field 60 to 100, caption at 120, second
    // field at 120 + 30 + 15 = 165.
    const int repeatY = addLabel(QStringLiteral("确认新密码"), int(UIView::bottom(secondTF_)) + 20);
    thirdTF_ =
        AccountField::createSecure(view(), QRect(kMargin, repeatY, contentWidth(), kRowHeight), kPlaceholder);
    thirdTF_->setObjectName(QStringLiteral("thirdTF"));
    auto* confirm = new Button(view());
    confirm->setObjectName(QStringLiteral("确认修改"));
    confirm->setText(QStringLiteral("确认修改"));
    confirm->setFont(Font::systemFontOfSize(15));
    confirm->setTitleColor(Qt::white);
    confirm->setBackgroundColor(kRed);
    confirm->setCornerRadius(8);
    // clickBtnMethod reads this property back to decide what the tap does.
    confirm->setProperty("tag", ConfirmTag);
    confirm->setGeometry(kMargin, int(UIView::bottom(thirdTF_)) + kMargin, contentWidth(), kRowHeight);
    // The button is captured so the handler receives it as the sender.
    connect(confirm, &QAbstractButton::clicked, this, [this, confirm] { clickBtnMethod(confirm); });
}

// Places a caption at the height; answers where the field under it goes.
int ResetPwdViewController::addLabel(const QString& text, int y)
{
    auto* label = new QLabel(text, view());
    label->setFont(Font::systemFontOfSize(14));
    label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    label->setGeometry(kMargin, y, contentWidth(), 30);
    return int(UIView::bottom(label)) + kMargin;
}

void ResetPwdViewController::viewDidAppear(bool animated)
{
    SuperViewController::viewDidAppear(animated);
    secondTF_->setFocus();
}

void ResetPwdViewController::viewWillDisappear(bool animated)
{
    SuperViewController::viewWillDisappear(animated);
    secondTF_->clearFocus();
}

void ResetPwdViewController::clickBtnMethod(QAbstractButton* sender)
{
    if (sender->property("tag").toInt() == ConfirmTag)
        ComfirmMethod();
}

void ResetPwdViewController::ComfirmMethod()
{
    // A tap while the last post has no reply yet is ignored.
    if (request_.isUnderWay())
        return;
    // checkReset answers a problem only when the entries fail; it is shown on the two fields and
    // nothing is sent.
    if (const auto problem = PasswordForm::checkReset(secondTF_->text(), thirdTF_->text())) {
        AccountSteps::showProblem(*problem, secondTF_, thirdTF_);
        return;
    }
    // userName_ must be set through setUserName before the tap; the password leaves only as its
    // MD5.
    const QVariantMap fields = Times::signedFields(
        {{QStringLiteral("username"), userName_}, {QStringLiteral("pwd"), Times::md5(secondTF_->text())}});
    Hud::progress().show();
    // A transport failure dismisses the HUD and cancels every request; a reply goes to reset(),
    // with the HUD still up.
    request_.post(
        fields, resetRequest(), [this](const JsonValue& reply) { reset(reply); },
        [](const QString&) {
            Hud::progress().dismiss();
            XYNetworkAPI::cancelAllRequest();
        },
        this);
}

void ResetPwdViewController::reset(const JsonValue& reply)
{
    // Any "success" value other than one counts as a refusal, and the service's own tip is shown.
    if (!isNumberOne(reply[QStringLiteral("success")])) {
        XYNetworkAPI::queryFinishTip(reply);
        XYNetworkAPI::cancelAllRequest();
        return;
    }
    Hud::progress().showSuccess(QStringLiteral("修改成功"));
    // The login screen goes on top of this one rather than replacing it.
    AccountSteps::pushLogin(this);
}
