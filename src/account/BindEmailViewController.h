#pragma once

#include "account/BindingViewController.h"
#include "account/EmailBtnClickDelegate.h"

class FirstEmailRegisterView;

// "绑定邮箱": the e-mail step proves the address; the service then binds it, and only then is it
// stored and announced.
class BindEmailViewController : public BindingViewController, public EmailBtnClickDelegate
{
    Q_OBJECT

public:
    BindEmailViewController();

    FirstEmailRegisterView* emailView() const { return emailView_; }
    void OnClickEmailBtn(const QString& email) override;

protected:
    void viewDidLoad() override;

private:
    FirstEmailRegisterView* emailView_ = nullptr;
};
