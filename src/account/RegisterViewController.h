#pragma once

#include "account/PhoneBtnClickDelegate.h"
#include "account/firstPhoneRegisterView.h"
#include "kit/SuperViewController.h"

#include <QPointer>

// Registration's first screen: the phone number proved by an SMS code (the code request asks the
// service to check that the number is free), then the form on the next screen.
class RegisterViewController : public SuperViewController, public PhoneBtnClickDelegate
{
    Q_OBJECT

public:
    RegisterViewController();

    firstPhoneRegisterView* phoneview() const { return phoneview_; }

    void OnClickBtn(const QString& phone) override;

protected:
    void viewDidLoad() override;

private:
    QPointer<firstPhoneRegisterView> phoneview_;
};
