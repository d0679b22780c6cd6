/*
 * Sets up the shared code step for e-mail: its prompts, keyboard hint, kr_isEmail as the check and
 * 2 as its type. An accepted address goes to the delegate, if one is set.
 */
#include "account/FirstEmailRegisterView.h"

#include "account/EmailBtnClickDelegate.h"
#include "service/KRKit.h"

namespace {
CodeStepKind emailKind()
{
    return {QStringLiteral("请输入邮箱"),
            Qt::ImhEmailCharactersOnly,
            QStringLiteral("请输入邮箱号码"),
            QStringLiteral("请输入正确的邮箱格式"),
            &kr_isEmail,
            2,
            QStringLiteral("验证码已下发")};
}
} // namespace

FirstEmailRegisterView::FirstEmailRegisterView(QWidget* parent) : CodeStepView(emailKind(), parent) {}

// Without a delegate, an accepted address goes nowhere.
void FirstEmailRegisterView::accepted(const QString& value)
{
    if (delegate_)
        delegate_->OnClickEmailBtn(value);
}
