#pragma once

class QColor;
class QObject;
class WebView;

// How a web page shows that it loads, the same on every screen that shows one: the progress HUD from
// the start of a load to its end or failure.
namespace WebLoadProgress {

// The HUD shows while the web view loads; a finished or failed load, or the web view going while it
// loads, dismisses it unless something else has taken the HUD over since. The connections go with the
// context.
void follow(WebView* webView, const QObject* context);

// The trade pages: the HUD as above, on the web view's grey background.
void followOnGrey(WebView* webView, const QObject* context);
// RGB(238, 238, 238).
QColor grey();

} // namespace WebLoadProgress
