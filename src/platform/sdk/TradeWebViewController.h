#pragma once

#include "platform/ui/ViewController.h"

#include <QUrl>
#include <functional>
#include <memory>

class WebView;
struct TradeEnding;

// The trade SDK's own web screen: a marketplace page titled by the loaded document, with a back button that
// goes back in the page's history and, on its first page, leaves the screen. While a page loads it
// shows the progress HUD over grey, as the app's trade pages do. When the page goes to
// the marketplace's finish address the screen reports that ending, once, and closes itself. Only
// the marketplace ends a trade: a finish address on any other origin is an ordinary page. Its pages
// go to http and https addresses only.
class TradeWebViewController : public ViewController
{
    Q_OBJECT

public:
    using EndingHandler = std::function<void(const TradeEnding&)>;

    TradeWebViewController(QUrl url, QUrl marketplace);

    // Runs for the first ending only, before the screen closes.
    void setEndingHandler(EndingHandler handler) { endingHandler_ = std::move(handler); }
    // Runs when the user leaves before any ending: the back button on the first page, or a swipe
    // or pop that takes the screen off its stack.
    void setLeftHandler(std::function<void()> handler) { leftHandler_ = std::move(handler); }

    QUrl url() const { return url_; }
    WebView* webView();

    // Pushes the screen on the parent's navigation stack (the parent may be that navigation
    // controller), or, when not asked to push or there is no stack, presents it from the parent in
    // a navigation controller of its own. Returns the screen, or nullptr when there is no parent.
    static TradeWebViewController* show(ViewController* parent,
                                        std::unique_ptr<TradeWebViewController> screen, bool push);
    // Pops the screen, or dismisses the navigation controller it was presented in; nothing when
    // it is no longer shown.
    void close();

    // Whether the page may go to the address. A finish address is the page's ending: it is reported
    // (the first time) and the screen closes, in place of loading it.
    bool allowsNavigation(const QUrl& url);

    static QString backButtonName() { return QStringLiteral("tradeBackButton"); }

protected:
    void loadView() override;
    void viewDidLoad() override;
    void viewDidDisappear(bool animated) override;

private:
    void finish(const TradeEnding& ending);
    void back();
    void leave();
    bool isOnStack();

    QUrl url_;
    QUrl marketplace_;
    EndingHandler endingHandler_;
    std::function<void()> leftHandler_;
    bool over_ = false;
};
