#pragma once

#include <QString>

// The WeChat client library as the app uses it. Here the local sign-in stand-in plays the WeChat
// app, so it counts as installed once registered.
class WeChatApi
{
public:
    static WeChatApi& shared();

    bool registerApp(const QString& appId);
    QString registeredAppId() const { return appId_; }
    bool isWXAppInstalled() const { return installed_; }
    void setInstalled(bool installed) { installed_ = installed; }

private:
    QString appId_;
    bool installed_ = true;
};
