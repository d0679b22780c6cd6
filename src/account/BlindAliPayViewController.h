#pragma once

#include "account/BindingViewController.h"

class QLineEdit;

// "设置支付宝": the account holder's name and the Alipay account that withdrawals are paid to. The
// service binds an account only once, so nothing blank is sent; the values are stored only after
// the service accepted them.
class BlindAliPayViewController : public BindingViewController
{
    Q_OBJECT

public:
    static constexpr int kConfirmTag = 4;
    static inline const QString kNamePlaceholder = QStringLiteral("请输入支付宝姓名");
    static inline const QString kAccountPlaceholder = QStringLiteral("请输入支付宝账号");

    BlindAliPayViewController();

    QLineEdit* firstTF() const { return firstTF_; }
    QLineEdit* secondTF() const { return secondTF_; }

    void postUserInfo();

protected:
    void viewDidLoad() override;

private:
    int addNotice();
    QLineEdit* addField(int y, const QString& placeholder, const QString& key);
    // Whether the field holds more than blanks; says what is missing and shakes it when not.
    static bool isFilled(QLineEdit* field);

    QLineEdit* firstTF_ = nullptr;
    QLineEdit* secondTF_ = nullptr;
};
