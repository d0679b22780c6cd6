#pragma once

#include "account/EmailBtnClickDelegate.h"
#include "account/FirstEmailRegisterView.h"
#include "account/PhoneBtnClickDelegate.h"
#include "account/firstPhoneRegisterView.h"
#include "kit/SuperViewController.h"
#include "platform/ui/Button.h"

#include <QPointer>

class ClockAnimation;
class CodeStepView;
class QAbstractButton;

// The password reset's first screen: two tabs, "手机找回" and "邮箱找回", each with its code step.
// The proved phone number or e-mail address goes on to the new-password screen. Switching tabs
// keeps both steps' fields and countdowns.
class ForgetViewController : public SuperViewController,
                             public PhoneBtnClickDelegate,
                             public EmailBtnClickDelegate
{
    Q_OBJECT

public:
    enum Tag { PhoneTag = 1, EmailTag = 2 };
    static constexpr int kHeaderHeight = 50;
    static constexpr qint64 kSwitchMs = 900;

    ForgetViewController();

    firstPhoneRegisterView* phoneview() const { return phoneview_; }
    FirstEmailRegisterView* emailView() const { return emailView_; }
    QWidget* line() const { return line_; }

    void clickBtnMethod(QAbstractButton* sender);
    void OnClickBtn(const QString& phone) override;
    void OnClickEmailBtn(const QString& email) override;

protected:
    void viewDidLoad() override;

private:
    void initTabs();
    Button* addTab(const QString& title, int tag, int x);
    void initSteps();
    void switchTo(bool email);
    void pushReset(const QString& userName);

    QPointer<firstPhoneRegisterView> phoneview_;
    QPointer<FirstEmailRegisterView> emailView_;
    QPointer<Button> phoneBtn_;
    QPointer<Button> emailBtn_;
    QPointer<QWidget> line_;
    ClockAnimation* switching_ = nullptr;
};
