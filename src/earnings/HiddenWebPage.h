#pragma once

#include <QString>

class QWidget;
class WebView;

// The pages the order screens load without showing them (the affiliate network's and the order
// messages'): a hidden web view of the screen's size less the bars, with a minute to load. Being
// hidden, it starts no engine view; the web engine itself loads only now, with the order screens.
namespace HiddenWebPage {

inline constexpr int kTimeoutMs = 60000;

WebView* load(QWidget* parent, const QString& address);

} // namespace HiddenWebPage
