#pragma once

#include "account/RegisterBtnClickDelegate.h"
#include "account/SecondPhoneRegisterView.h"
#include "kit/SuperViewController.h"

#include <QPointer>

// Registration's second screen: the form for the phone number the first screen proved. A
// registered account ends on a fresh login screen pushed on top, the filled form below it.
class SecondPhoneRegisterVC : public SuperViewController, public RegisterBtnClickDelegate
{
    Q_OBJECT

public:
    SecondPhoneRegisterVC();

    void setUserName(const QString& userName) { userName_ = userName; }
    void setType(int type) { type_ = type; }
    SecondPhoneRegisterView* form() const { return form_; }

    void OnClickRegisterBtn(qint64 result) override;

protected:
    void viewDidLoad() override;

private:
    QString userName_;
    int type_ = 1;
    QPointer<SecondPhoneRegisterView> form_;
};
