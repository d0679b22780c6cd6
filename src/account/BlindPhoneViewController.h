#pragma once

#include "account/BindingViewController.h"
#include "account/PhoneBtnClickDelegate.h"

class firstPhoneRegisterView;

// "绑定手机号码": the phone step proves the number; the service then binds it, and only then is it
// stored and announced with "isPhone" = "1".
class BlindPhoneViewController : public BindingViewController, public PhoneBtnClickDelegate
{
    Q_OBJECT

public:
    BlindPhoneViewController();

    firstPhoneRegisterView* phoneview() const { return phoneview_; }
    void OnClickBtn(const QString& phone) override;

protected:
    void viewDidLoad() override;

private:
    firstPhoneRegisterView* phoneview_ = nullptr;
};
