/*
 * Lays out a hint, the referrer field and the phone step, then drives the update. The step calls
 * referrerGiven as its gate before sending the code check, and the gate records the phone and
 * referrer. An accepted check reaches OnClickBtn, which posts those recorded values with the login
 * token and, on success, switches the root to the main interface. The field, button and method
 * wrappers forward to the step view.
 */
#include "account/BlindTidViewController.h"

#include "account/AccountField.h"
#include "account/PasswordForm.h"
#include "account/firstPhoneRegisterView.h"
#include "kit/RootSwitcher.h"
#include "kit/UIViewKRLayout.h"
#include "platform/ui/Font.h"
#include "platform/ui/Hud.h"
#include "platform/ui/Window.h"
#include "service/JsonValue.h"
#include "service/KRKit.h"
#include "service/LoginToken.h"
#include "service/ReplySuccess.h"
#include "service/Times.h"
#include "service/XYNetworkAPI.h"

#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>

namespace {
constexpr int kMargin = 15;
constexpr int kRowHeight = 40;
const QString kHint = QStringLiteral(
    "为了您能正常接收返利，请绑定您的手机号码，若有推荐人ID，请填写，您和您的推荐人都将获得奖励~");
} // namespace

BlindTidViewController::BlindTidViewController()
{
    setTitle(QStringLiteral("绑定手机"));
}

void BlindTidViewController::viewDidLoad()
{
    // Calls SuperViewController directly, since this class does not derive from
    // BindingViewController.
    SuperViewController::viewDidLoad();
    const int width = Window::screenSize().width();
    auto* hint = new QLabel(kHint, view());
    hint->setWordWrap(true);
    // Measured at the label's own 17 points, before it is given 15.
    const int hintHeight = QFontMetrics(Font::systemFontOfSize(17))
                               .boundingRect(QRect(0, 0, width - 2 * kMargin, 10000), Qt::TextWordWrap, kHint)
                               .height();
    hint->setFont(Font::systemFontOfSize(15));
    hint->setGeometry(kMargin, kMargin, width - 2 * kMargin, hintHeight);
    // Placed 20 points under the hint: bottom() + 1 is the hint's lower edge, because
    // QRect::bottom is inclusive.
    fourthTF_ = AccountField::create(
        view(), QRect(kMargin, hint->geometry().bottom() + 1 + 20, width - 2 * kMargin, kRowHeight),
        PasswordForm::referrerPlaceholder(PasswordForm::referrerRequired()));
    fourthTF_->setObjectName(QStringLiteral("fourthTF"));
    fourthTF_->setInputMethodHints(Qt::ImhDigitsOnly);
    // The step places its phone field 15 points down its own view.
    phoneview_ = new firstPhoneRegisterView(view());
    // Subtracting kMargin cancels the step's own 15-point offset, so its phone field lands 20
    // points below the referrer field.
    phoneview_->setGeometry(0, fourthTF_->geometry().bottom() + 1 + 20 - kMargin, width,
                            Window::screenSize().height() / 3);
    phoneview_->setDelegate(this);
    phoneview_->setCheckGate([this] { return referrerGiven(); });
}

QLineEdit* BlindTidViewController::firstTF() const
{
    return phoneview_->firstTF();
}

QLineEdit* BlindTidViewController::secondTF() const
{
    return phoneview_->secondTF();
}

CountdownButton* BlindTidViewController::getBtn() const
{
    return phoneview_->getBtn();
}

bool BlindTidViewController::checkInput()
{
    return phoneview_->checkInput();
}

void BlindTidViewController::getcodeMethod()
{
    phoneview_->getcodeMethod();
}

void BlindTidViewController::checkcodeMethod()
{
    phoneview_->checkcodeMethod();
}

bool BlindTidViewController::referrerGiven()
{
    // Blocks only when the registration rule requires a referrer; an optional referrer may be
    // empty and is then sent empty.
    if (PasswordForm::referrerRequired() && !kr_isNotEmpty(fourthTF_->text())) {
        Hud::progress().showInfo(QStringLiteral("请输入推荐人ID"));
        UIView::kr_shake(fourthTF_);
        return false;
    }
    // Recorded at gate time, because the fields can still be edited while the check is in flight.
    checkedPhone_ = firstTF()->text();
    checkedReferrer_ = fourthTF_->text();
    return true;
}

// The step hands over the phone as its field reads now; the record takes the one that was checked.
void BlindTidViewController::OnClickBtn(const QString& phone)
{
    Q_UNUSED(phone)
    postUserInfo();
}

void BlindTidViewController::postUserInfo()
{
    // A second call while an update is pending is dropped instead of posting twice.
    if (updateRequest_.isUnderWay())
        return;
    // The body uses checkedReferrer_ and checkedPhone_ rather than the fields' current text, with
    // the token read at this moment.
    const QVariantMap fields = Times::signedFields({{QStringLiteral("tid"), checkedReferrer_},
                                                    {QStringLiteral("phone"), checkedPhone_},
                                                    {QStringLiteral("token"), LoginToken::read()}});
    Hud::progress().show();
    updateRequest_.post(
        fields, updateUserRequest(),
        [](const JsonValue& reply) {
            // A refusal shows the service's tip through queryFinishTip and cancels all requests,
            // without dismissing the HUD here.
            if (!isNumberOne(reply[QStringLiteral("success")])) {
                XYNetworkAPI::queryFinishTip(reply);
                XYNetworkAPI::cancelAllRequest();
                return;
            }
            Hud::progress().dismiss();
            RootSwitcher::showMainInterface();
        },
        [](const QString&) {
            Hud::progress().dismiss();
            XYNetworkAPI::cancelAllRequest();
        },
        this);
}
