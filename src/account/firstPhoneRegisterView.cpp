/*
 * Fills the code step's kind with the phone-number texts, dial-pad input, kr_isPhoneNumber as the
 * check and type 1. An accepted value is handed to the delegate when one is set.
 */
#include "account/firstPhoneRegisterView.h"

#include "account/PhoneBtnClickDelegate.h"
#include "service/KRKit.h"

namespace {
CodeStepKind phoneKind()
{
    return {QStringLiteral("请输入手机号"),
            Qt::ImhDialableCharactersOnly,
            QStringLiteral("请输入手机号码"),
            QStringLiteral("请输入正确的手机号码格式"),
            &kr_isPhoneNumber,
            1,
            QStringLiteral("验证码已下发,请注意查收")};
}
} // namespace

firstPhoneRegisterView::firstPhoneRegisterView(QWidget* parent) : CodeStepView(phoneKind(), parent) {}

void firstPhoneRegisterView::accepted(const QString& value)
{
    if (delegate_)
        delegate_->OnClickBtn(value);
}
