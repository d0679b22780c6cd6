#pragma once

#include <QString>

// Hears the e-mail step of a verification code: the address whose code the service accepted.
class EmailBtnClickDelegate
{
public:
    virtual ~EmailBtnClickDelegate() = default;
    virtual void OnClickEmailBtn(const QString& email) = 0;
};
