#pragma once

#include <QString>

// The Weibo client library as the app uses it.
class WeiboApi
{
public:
    static WeiboApi& shared();

    void enableDebugMode(bool enabled) { debugMode_ = enabled; }
    bool debugMode() const { return debugMode_; }
    bool registerApp(const QString& appKey);
    QString registeredAppKey() const { return appKey_; }

private:
    bool debugMode_ = false;
    QString appKey_;
};
