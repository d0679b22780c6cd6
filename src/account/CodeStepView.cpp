/*
 * Shared engine of the code step: both buttons route through clickBtnMethod by their tag property.
 * getcodeMethod validates the first field with the kind's test and posts a code request; an
 * accepted send starts the resend countdown. checkcodeMethod validates again, needs a code, asks
 * the optional gate, then posts the check. An accepted reply sets isConfirm_ and calls the
 * subclass's accepted. Each request has its own SingleRequest, so taps while it is pending do
 * nothing.
 */
#include "account/CodeStepView.h"

#include "account/AccentButton.h"
#include "account/AccountField.h"
#include "kit/UIViewKRLayout.h"
#include "platform/ui/CountdownButton.h"
#include "platform/ui/Font.h"
#include "platform/ui/Hud.h"
#include "platform/ui/Window.h"
#include "service/JsonValue.h"
#include "service/KRKit.h"
#include "service/ReplySuccess.h"
#include "service/Times.h"
#include "service/XYNetworkAPI.h"

#include <QLineEdit>

namespace {
constexpr int kMargin = 15;
constexpr int kRowHeight = 40;

// Failure handler shared by both requests: it clears the HUD and cancels every request, showing no
// message.
void dismissAndCancel(const QString&)
{
    Hud::progress().dismiss();
    XYNetworkAPI::cancelAllRequest();
}
} // namespace

CodeStepView::CodeStepView(CodeStepKind kind, QWidget* parent) : QWidget(parent), kind_(std::move(kind))
{
    initPhoneRegisterView();
}

void CodeStepView::initPhoneRegisterView()
{
    const int width = Window::screenSize().width();
    firstTF_ = AccountField::create(this, QRect(kMargin, kMargin, width - 2 * kMargin, kRowHeight),
                                    kind_.placeholder);
    firstTF_->setObjectName(QStringLiteral("firstTF"));
    firstTF_->setInputMethodHints(kind_.inputHints);
    // The code field starts 20 points below the first field and is half the screen plus 20 wide;
    // the rest of the row goes to the get-code button.
    const int codeY = int(UIView::bottom(firstTF_)) + 20;
    secondTF_ = AccountField::create(this, QRect(kMargin, codeY, width / 2 + 20, kRowHeight),
                                     QStringLiteral("请输入验证码"));
    secondTF_->setObjectName(QStringLiteral("secondTF"));
    secondTF_->setInputMethodHints(Qt::ImhDigitsOnly);
    initGetButton(codeY);
    Button* confirm = AccentButton::create(this, QStringLiteral("确定"), ConfirmTag);
    confirm->setFont(Font::systemFontOfSize(15));
    confirm->setGeometry(kMargin, int(UIView::bottom(secondTF_)) + kMargin, width - 2 * kMargin, kRowHeight);
    connect(confirm, &QAbstractButton::clicked, this, [this, confirm] { clickBtnMethod(confirm); });
}

void CodeStepView::initGetButton(int y)
{
    const int width = Window::screenSize().width();
    getBtn_ = new CountdownButton(this);
    getBtn_->setObjectName(QStringLiteral("getBtn"));
    // It ends where the fields above and below end, on every screen width.
    const int left = int(UIView::right(secondTF_)) + 5;
    // On a 375-point screen the code field spans 207 points from x = 15, so the button starts at
    // 227 and is 375 - 15 - 227 = 133 wide.
    getBtn_->setGeometry(left, y, width - kMargin - left, kRowHeight);
    getBtn_->setText(QStringLiteral("点击获取验证码"));
    getBtn_->setTitleColor(QColor(128, 128, 128));
    getBtn_->setFont(Font::systemFontOfSize(13));
    getBtn_->setCornerRadius(8);
    getBtn_->setBorderWidth(1);
    getBtn_->setBorderColor(QColor(0, 0, 0, 26));
    getBtn_->setProperty("tag", GetCodeTag);
    getBtn_->didChange([](int seconds) { return QStringLiteral("剩余%1秒").arg(seconds); });
    // secondAction disabled the button, and it is enabled again here when the countdown ends, with
    // a retry title.
    getBtn_->didFinished([this] {
        getBtn_->setEnabled(true);
        return QStringLiteral("点击重新获取");
    });
    connect(getBtn_, &QAbstractButton::clicked, this, [this] { clickBtnMethod(getBtn_); });
}

void CodeStepView::clickBtnMethod(QAbstractButton* sender)
{
    // A sender with no tag or an unknown tag falls to default and does nothing.
    switch (sender->property("tag").toInt()) {
    case GetCodeTag:
        getcodeMethod();
        break;
    case ConfirmTag:
        checkcodeMethod();
        break;
    default:
        break;
    }
}

bool CodeStepView::checkInput()
{
    // Empty input shakes the field; input with a bad format only shows the format text, with no
    // shake.
    if (!kr_isNotEmpty(firstTF_->text())) {
        Hud::progress().showInfo(kind_.emptyText);
        UIView::kr_shake(firstTF_);
        return false;
    }
    if (!kind_.isValid(firstTF_->text())) {
        Hud::progress().showInfo(kind_.formatText);
        return false;
    }
    return true;
}

void CodeStepView::getcodeMethod()
{
    // check is 1 only when the host set the registration type; an unset type_ compares unequal and
    // gives 0.
    const int check = type_ == kRegistrationType ? 1 : 0;
    if (codeRequest_.isUnderWay() || !checkInput())
        return;
    const QVariantMap fields = Times::signedFields({{QStringLiteral("username"), firstTF_->text()},
                                                    {QStringLiteral("type"), kind_.codeType},
                                                    {QStringLiteral("check"), check}});
    Hud::progress().show(QStringLiteral("正在获取验证码..."));
    codeRequest_.post(
        fields, getCodeRequest(), [this](const JsonValue& reply) { codeSent(reply); }, &dismissAndCancel,
        this);
}

void CodeStepView::codeSent(const JsonValue& reply)
{
    // success must be the number one. Anything else shows the service's tip, cancels all requests
    // and leaves the countdown unstarted, so the user can ask again at once.
    if (!isNumberOne(reply[QStringLiteral("success")])) {
        XYNetworkAPI::queryFinishTip(reply);
        XYNetworkAPI::cancelAllRequest();
        return;
    }
    Hud::progress().showSuccess(kind_.sentText);
    secondAction(getBtn_);
}

void CodeStepView::secondAction(CountdownButton* button)
{
    button->setEnabled(false);
    button->startWithSecond(kResendSeconds);
}

bool CodeStepView::checkcodeMethod()
{
    // Early exits return the previous verdict unchanged; a fresh verdict arrives only later, in
    // codeChecked.
    if (checkRequest_.isUnderWay() || !checkInput())
        return isConfirm_;
    if (secondTF_->text().isEmpty()) {
        Hud::progress().showInfo(QStringLiteral("请输入验证码"));
        UIView::kr_shake(secondTF_);
        return isConfirm_;
    }
    // The gate runs last, so a host checks its own fields only once the step's inputs are good.
    if (checkGate_ && !checkGate_())
        return isConfirm_;
    const QVariantMap fields = Times::signedFields(
        {{QStringLiteral("username"), firstTF_->text()}, {QStringLiteral("captch"), secondTF_->text()}});
    Hud::progress().show(QStringLiteral("正在验证验证码..."));
    checkRequest_.post(
        fields, checkCodeRequest(), [this](const JsonValue& reply) { codeChecked(reply); }, &dismissAndCancel,
        this);
    return isConfirm_;
}

void CodeStepView::codeChecked(const JsonValue& reply)
{
    if (!isNumberOne(reply[QStringLiteral("success")])) {
        // A refusal clears an earlier acceptance, so isConfirm reflects the latest reply.
        isConfirm_ = false;
        XYNetworkAPI::queryFinishTip(reply);
        XYNetworkAPI::cancelAllRequest();
        return;
    }
    Hud::progress().dismiss();
    isConfirm_ = true;
    // Passes the field's text as it reads when the reply arrives, which may differ from what was
    // checked if it was edited meanwhile.
    accepted(firstTF_->text());
}
