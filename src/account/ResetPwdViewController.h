#pragma once

#include "account/SingleRequest.h"
#include "kit/SuperViewController.h"

#include <QLineEdit>
#include <QPointer>

class JsonValue;
class QAbstractButton;

// The reset's second screen: the new password twice, sent for the phone number or e-mail address
// the first screen proved ("act=api&ctrl=forgetPwd"). Success ends on a fresh login screen pushed on
// top; the stored login is left alone.
class ResetPwdViewController : public SuperViewController
{
    Q_OBJECT

public:
    enum Tag { ConfirmTag = 4 };

    static QString resetRequest() { return QStringLiteral("act=api&ctrl=forgetPwd"); }

    ResetPwdViewController();

    void setUserName(const QString& userName) { userName_ = userName; }
    QLineEdit* secondTF() const { return secondTF_; }
    QLineEdit* thirdTF() const { return thirdTF_; }

    void clickBtnMethod(QAbstractButton* sender);
    void ComfirmMethod();

protected:
    void viewDidLoad() override;
    void viewDidAppear(bool animated) override;
    void viewWillDisappear(bool animated) override;

private:
    int addLabel(const QString& text, int y);
    void reset(const JsonValue& reply);

    QString userName_;
    QPointer<QLineEdit> secondTF_;
    QPointer<QLineEdit> thirdTF_;
    SingleRequest request_;
};
