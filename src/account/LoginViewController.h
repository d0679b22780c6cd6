#pragma once

#include "kit/SuperViewController.h"

#include <functional>

// The login screen. After a successful login it stores the token, sends the order records still
// pending and, when a web page opened it, tells the service's web pages the new login, steps back to
// that page and calls back so the page can reload; otherwise the window gets a new tab shell built
// for the logged-in user.
class LoginViewController : public SuperViewController
{
    Q_OBJECT

public:
    LoginViewController();

    // Lets the web pages' bridge open this screen; start-up calls it once.
    static void registerWebLoginRoute();

    bool isFromWeb() const { return isFromWeb_; }
    void setIsFromWeb(bool fromWeb) { isFromWeb_ = fromWeb; }
    void setCallBackBlock(std::function<void()> block) { callBackBlock_ = std::move(block); }

    // What every way of logging in ends with, given the token of the login reply.
    void loginSucceeded(const QString& token);

private:
    void returnToWebPage(const QString& token);

    bool isFromWeb_ = false;
    std::function<void()> callBackBlock_;
};
