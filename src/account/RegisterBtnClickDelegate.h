#pragma once

#include <QtGlobal>

// Hears the registration form: 1 once the service has registered the account.
class RegisterBtnClickDelegate
{
public:
    static constexpr qint64 kRegistered = 1;

    virtual ~RegisterBtnClickDelegate() = default;
    virtual void OnClickRegisterBtn(qint64 result) = 0;
};
