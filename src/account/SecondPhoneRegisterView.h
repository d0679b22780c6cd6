#pragma once

#include "account/SingleRequest.h"

#include <QWidget>

class JsonValue;
class QAbstractButton;
class QLineEdit;
class RegisterBtnClickDelegate;

// Registration's form: the password twice and the referrer ID, sent with the accepted phone number
// as "act=api&ctrl=register". The service's acceptance goes to the delegate; nothing is stored and
// nobody is logged in.
class SecondPhoneRegisterView : public QWidget
{
    Q_OBJECT

public:
    enum Tag { RegisterTag = 1 };

    static QString registerRequest() { return QStringLiteral("act=api&ctrl=register"); }

    explicit SecondPhoneRegisterView(QWidget* parent = nullptr);

    QLineEdit* secondTF() const { return secondTF_; }
    QLineEdit* thirdTF() const { return thirdTF_; }
    QLineEdit* fourthTF() const { return fourthTF_; }
    bool isConfirm() const { return isConfirm_; }
    // The host, which outlives the view.
    void setDelegate(RegisterBtnClickDelegate* delegate) { delegate_ = delegate; }
    void setType(int type) { type_ = type; }
    void setUserName(const QString& userName) { userName_ = userName; }

    void clickBtnMethod(QAbstractButton* sender);
    // Checks the form and sends it; answers the last registration's verdict, the reply comes later.
    bool RegisterMethod();

private:
    void initForm();
    void registered(const JsonValue& reply);

    // Children of the view.
    QLineEdit* secondTF_ = nullptr;
    QLineEdit* thirdTF_ = nullptr;
    QLineEdit* fourthTF_ = nullptr;
    bool isConfirm_ = false;
    RegisterBtnClickDelegate* delegate_ = nullptr;
    int type_ = 1;
    QString userName_;
    SingleRequest request_;
};
