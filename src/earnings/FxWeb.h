#pragma once

#include <QString>

class QObject;
class RefreshHeader;
class WebView;

// What the withdrawal screens' web views share.
namespace FxWeb {

// The service's withdrawal records of the logged-in user ("token=" and nothing when logged out).
QString recordUrl();

// The progress HUD shows while a page loads; a finished or failed load ends the pull-down and
// dismisses it.
void showProgress(WebView* webView, RefreshHeader* header, const QObject* context);

} // namespace FxWeb
