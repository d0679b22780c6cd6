#pragma once

#include <QString>

// The app's rule for the alerts of its web pages (every web view shows them natively): confirming the
// withdrawal page's alert that no Alipay account is bound sends the user to the profile, through the
// notification "PushProfile" (object nil, no user information) that the withdrawal screen observes.
namespace JavaScriptAlert {

inline const QString kPushProfile = QStringLiteral("PushProfile");
inline const QString kNoAlipayMessage = QStringLiteral("没有绑定支付宝，请先绑定");

// Puts the rule in force for every web view of the process; start-up calls it once.
void install();
// What tapping the button of a page's alert with that message does.
void alertViewClickedButton(const QString& message);

} // namespace JavaScriptAlert
