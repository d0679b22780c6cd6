#pragma once

#include <QString>

class QWidget;
class WebView;

// The pages the order screens load without showing them (the affiliate network's and the order
// messages'): a hidden web view of the screen's size less the bars, with a minute to load. Being
// hidden, it starts no engine view; the web engine itself loads only with the order screens, and
// only once their lists have had their turn: its start (its libraries mapped, its processes forked)
// holds the main thread and the processor, and the user waits for the orders, not for these pages.
namespace HiddenWebPage {

inline constexpr int kTimeoutMs = 60000;
inline constexpr int kStartDelayMs = 1000;

// The view at once; its page starts loading after the delay, unless the view has gone by then.
WebView* load(QWidget* parent, const QString& address);

} // namespace HiddenWebPage
