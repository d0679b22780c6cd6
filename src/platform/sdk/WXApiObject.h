#pragma once

#include <QString>

// What the app sends the WeChat app and what it answers.
struct SendAuthReq
{
    QString scope;
    QString state;
};

struct BaseResp
{
    virtual ~BaseResp() = default;
    // 0 done, -2 cancelled by the user, -4 refused.
    int errCode = 0;
};

// The answer to a sign-in: the authorisation code, and the state of the request it answers.
struct SendAuthResp : BaseResp
{
    QString code;
    QString state;
};

// The answer to a share.
struct SendMessageToWXResp : BaseResp
{
};

// Receives WeChat's answers, handed over with the returning address.
class WXApiDelegate
{
public:
    virtual ~WXApiDelegate() = default;
    virtual void onResp(const BaseResp& resp) = 0;
};
