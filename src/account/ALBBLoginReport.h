#pragma once

#include "platform/sdk/TradeResult.h"
#include "platform/sdk/TradeSession.h"

// What the two trade-login trial pages tell about the trade SDK's login: the user and login time of
// a session, a login's failure, and the session's changes, in the log and in alerts with "确定".
namespace ALBBLoginReport {

// An alert with the single button "确定".
void alert(const QString& title, const QString& message);
// "登录的用户信息:…,登录时间:…"
QString userMessage(const TradeSession& session);
// Logs the message and alerts it under "登录成功".
void loggedIn(const TradeSession& session);
// Logs "登录失败:…" and alerts it under "登录失败".
void failed(const TradeError& error);
// Logs each change of the session: "[SessionStateChanged]:用户Login" or "…Logout".
void watchSessionState();

} // namespace ALBBLoginReport
