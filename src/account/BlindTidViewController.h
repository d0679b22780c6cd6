#pragma once

#include "account/PhoneBtnClickDelegate.h"
#include "account/SingleRequest.h"
#include "kit/SuperViewController.h"

#include <QPointer>

class CountdownButton;
class QLineEdit;
class firstPhoneRegisterView;

// The phone binding after a social login whose account has no phone number: the referrer ID, then
// the registration's phone step (an SMS code sent and checked), then the phone and the referrer
// written into the user's record ("act=api&ctrl=updateUser") and a new tab shell. The referrer is
// required by the registration's rule (PasswordForm::referrerRequired). What is written is what the code
// check was sent with, whatever the fields hold when its reply comes.
class BlindTidViewController : public SuperViewController, public PhoneBtnClickDelegate
{
    Q_OBJECT

public:
    BlindTidViewController();

    static QString updateUserRequest() { return QStringLiteral("act=api&ctrl=updateUser"); }

    QLineEdit* fourthTF() const { return fourthTF_; }
    QLineEdit* firstTF() const;
    QLineEdit* secondTF() const;
    CountdownButton* getBtn() const;

    bool checkInput();
    void getcodeMethod();
    void checkcodeMethod();
    void postUserInfo();

    void OnClickBtn(const QString& phone) override;

protected:
    void viewDidLoad() override;

private:
    // The step's last word before the check goes out: the referrer, and what the check covers.
    bool referrerGiven();

    QPointer<QLineEdit> fourthTF_;
    QPointer<firstPhoneRegisterView> phoneview_;
    QString checkedPhone_;
    QString checkedReferrer_;
    SingleRequest updateRequest_;
};
