#pragma once

#include <QString>

// Hears the phone step of a verification code: the phone number whose code the service accepted.
class PhoneBtnClickDelegate
{
public:
    virtual ~PhoneBtnClickDelegate() = default;
    virtual void OnClickBtn(const QString& phone) = 0;
};
