#pragma once

#include "platform/sdk/TradeResult.h"
#include "platform/sdk/TradeSession.h"

#include <QObject>
#include <QString>
#include <functional>

class ViewController;

// The trade SDK's account-login service: the platform's own login page, presented over a screen
// in the SDK's web screen, and the session it opens.
class TradeLoginService : public QObject
{
public:
    using Session = TradeSession;

    static TradeLoginService& shared();

    // Presents the marketplace's login page from the parent. A login stores the session, tells the
    // state handler and calls success; leaving the page calls failure. Neither runs once the parent
    // is gone (the session is stored all the same).
    void showLogin(ViewController* parent, std::function<void(const Session&)> success,
                   std::function<void(const TradeError&)> failure);
    bool isLogin() const { return loggedIn_; }
    Session session() const { return session_; }
    // Ends the session; the state handler hears of it when there was one.
    void logout();
    void setSessionStateChangedHandler(std::function<void(bool loggedIn)> handler)
    {
        stateChanged_ = std::move(handler);
    }

    static QString cancelledDescription() { return QStringLiteral("用户取消登录"); }

private:
    void signIn(const Session& session);

    bool loggedIn_ = false;
    Session session_;
    std::function<void(bool)> stateChanged_;
};
