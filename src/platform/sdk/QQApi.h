#pragma once

// The QQ client library as the app uses it. The local sign-in stand-in plays the QQ app, so it
// counts as installed.
class QQApi
{
public:
    static QQApi& shared();

    bool isQQInstalled() const { return installed_; }
    void setInstalled(bool installed) { installed_ = installed; }

private:
    bool installed_ = true;
};
