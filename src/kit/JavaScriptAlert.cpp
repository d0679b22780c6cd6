/*
 * Hooks the web view's alert confirmation and posts PushProfile only when the confirmed message
 * exactly matches the unbound-Alipay text.
 */
#include "kit/JavaScriptAlert.h"

#include "platform/foundation/NotificationCenter.h"
#include "platform/ui/WebView.h"

namespace JavaScriptAlert {

void install()
{
    WebView::setAlertConfirmedHook(&alertViewClickedButton);
}

void alertViewClickedButton(const QString& message)
{
    if (message == kNoAlipayMessage)
        NotificationCenter::defaultCenter().postNotificationName(kPushProfile);
}

} // namespace JavaScriptAlert
