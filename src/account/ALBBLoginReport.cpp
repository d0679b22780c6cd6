/*
 * Reports the trade SDK's login results. loggedIn() and failed() build a message, write it to the
 * log and show it in an alert with the single button "确定". watchSessionState() installs a handler
 * on the shared TradeLoginService that logs each login or logout without alerting.
 */
#include "account/ALBBLoginReport.h"

#include "kit/MyAlertView.h"
#include "platform/foundation/Log.h"
#include "platform/sdk/TradeLoginService.h"

namespace ALBBLoginReport {

void alert(const QString& title, const QString& message)
{
    Alert::present(MyAlertView::alertViewWithTitle(title, message, {}, QStringLiteral("确定")));
}

QString userMessage(const TradeSession& session)
{
    // For example, a session gives "{userId:…, nick:…, avatarUrl:…}", followed by the login time
    // formatted as yyyy-MM-dd HH:mm:ss.
    const QString user = QStringLiteral("{userId:%1, nick:%2, avatarUrl:%3}")
                             .arg(session.userId, session.nick, session.avatarUrl);
    return QStringLiteral("登录的用户信息:%1,登录时间:%2")
        .arg(user, session.loginTime.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")));
}

void loggedIn(const TradeSession& session)
{
    const QString message = userMessage(session);
    Log::write(message);
    alert(QStringLiteral("登录成功"), message);
}

void failed(const TradeError& error)
{
    const QString message = QStringLiteral("登录失败:%1").arg(error.description);
    Log::write(message);
    alert(QStringLiteral("登录失败"), message);
}

void watchSessionState()
{
    // The handler only logs. No alert is shown for session changes.
    TradeLoginService::shared().setSessionStateChangedHandler([](bool loggedIn) {
        Log::write(loggedIn ? QStringLiteral("[SessionStateChanged]:用户Login")
                            : QStringLiteral("[SessionStateChanged]:用户Logout"));
    });
}

} // namespace ALBBLoginReport
