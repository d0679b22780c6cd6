#pragma once

#include <QJsonObject>
#include <QString>

// The answer of a QQ open-API request: "ret" 0 is a success, with the whole reply as JSON.
struct APIResponse
{
    int retCode = 0;
    QJsonObject jsonResponse;
    QString errorMsg;
};

// What the QQ sign-in object reports to its delegate.
class TencentSessionDelegate
{
public:
    virtual ~TencentSessionDelegate() = default;
    virtual void tencentDidLogin() = 0;
    virtual void tencentDidNotLogin(bool cancelled) = 0;
    virtual void tencentDidNotNetWork() = 0;
    virtual void getUserInfoResponse(const APIResponse& response) = 0;
};
