/*
 * Lays out two password fields, a referrer field and the register button, each row 20 below the
 * one above. A tap reaches RegisterMethod through the button's tag. It checks the entries with
 * PasswordForm, demanding a referrer only when PasswordForm::referrerRequired says so. It then
 * signs the user name, the password's MD5, the type and the referrer as "tid" and posts them
 * through request_. registered() records the verdict in isConfirm_ and tells the delegate on
 * success.
 */
#include "account/SecondPhoneRegisterView.h"

#include "account/AccentButton.h"
#include "account/AccountField.h"
#include "account/AccountSteps.h"
#include "account/PasswordForm.h"
#include "account/RegisterBtnClickDelegate.h"
#include "kit/UIViewFrame.h"
#include "platform/ui/Button.h"
#include "platform/ui/Font.h"
#include "platform/ui/Hud.h"
#include "platform/ui/Window.h"
#include "service/JsonValue.h"
#include "service/ReplySuccess.h"
#include "service/Times.h"
#include "service/XYNetworkAPI.h"

#include <QLineEdit>

namespace {
constexpr int kMargin = 15;
constexpr int kRowHeight = 40;

} // namespace

SecondPhoneRegisterView::SecondPhoneRegisterView(QWidget* parent) : QWidget(parent)
{
    initForm();
}

void SecondPhoneRegisterView::initForm()
{
    // Screen width less both margins, 345 on a 375-point screen.
    const int width = Window::screenSize().width() - 2 * kMargin;
    secondTF_ = AccountField::createSecure(this, QRect(kMargin, kMargin, width, kRowHeight),
                                           QStringLiteral("8-25位密码，包含英文和数字"));
    secondTF_->setObjectName(QStringLiteral("secondTF"));
    thirdTF_ = AccountField::createSecure(
        this, QRect(kMargin, int(UIView::bottom(secondTF_)) + 20, width, kRowHeight),
        QStringLiteral("请再次输入您的密码"));
    thirdTF_->setObjectName(QStringLiteral("thirdTF"));
    fourthTF_ =
        AccountField::create(this, QRect(kMargin, int(UIView::bottom(thirdTF_)) + 20, width, kRowHeight),
                             PasswordForm::referrerPlaceholder(PasswordForm::referrerRequired()));
    fourthTF_->setObjectName(QStringLiteral("fourthTF"));
    Button* submit = AccentButton::create(this, QStringLiteral("立即注册"), RegisterTag);
    submit->setFont(Font::systemFontOfSize(15));
    submit->setGeometry(kMargin, int(UIView::bottom(fourthTF_)) + kMargin, width, kRowHeight);
    connect(submit, &QAbstractButton::clicked, this, [this, submit] { clickBtnMethod(submit); });
}

void SecondPhoneRegisterView::clickBtnMethod(QAbstractButton* sender)
{
    if (sender->property("tag").toInt() == RegisterTag)
        RegisterMethod();
}

bool SecondPhoneRegisterView::RegisterMethod()
{
    // A tap during a pending post sends nothing and answers the verdict already held.
    if (request_.isUnderWay())
        return isConfirm_;
    if (const auto problem = PasswordForm::checkRegistration(
            secondTF_->text(), thirdTF_->text(), fourthTF_->text(), PasswordForm::referrerRequired())) {
        AccountSteps::showProblem(*problem, secondTF_, thirdTF_, fourthTF_);
        return isConfirm_;
    }
    const QVariantMap fields = Times::signedFields({{QStringLiteral("username"), userName_},
                                                    {QStringLiteral("pwd"), Times::md5(secondTF_->text())},
                                                    {QStringLiteral("type"), type_},
                                                    {QStringLiteral("tid"), fourthTF_->text()}});
    Hud::progress().show();
    // A transport failure dismisses the HUD and cancels all requests but leaves isConfirm_ as it
    // was.
    request_.post(
        fields, registerRequest(), [this](const JsonValue& reply) { registered(reply); },
        [](const QString&) {
            Hud::progress().dismiss();
            XYNetworkAPI::cancelAllRequest();
        },
        this);
    // The reply has not arrived yet, so this is the previous verdict, false before any reply.
    return isConfirm_;
}

void SecondPhoneRegisterView::registered(const JsonValue& reply)
{
    if (!isNumberOne(reply[QStringLiteral("success")])) {
        // A refusal resets the verdict, even after an earlier success.
        isConfirm_ = false;
        XYNetworkAPI::queryFinishTip(reply);
        XYNetworkAPI::cancelAllRequest();
        return;
    }
    Hud::progress().showSuccess(QStringLiteral("注册成功"));
    isConfirm_ = true;
    // Without a delegate, a success only shows the HUD.
    if (delegate_)
        delegate_->OnClickRegisterBtn(RegisterBtnClickDelegate::kRegistered);
    Hud::progress().dismiss();
}
