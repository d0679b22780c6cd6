/*
 * Presents the marketplace's login page in a TradeWebViewController and turns its outcome into the
 * stored session. A login ending stores the session through signIn, which notifies the state
 * handler, and then calls success. Any other ending, or leaving the page, goes to one shared
 * cancellation callback carrying cancelledDescription.
 */
#include "platform/sdk/TradeLoginService.h"

#include "platform/foundation/Guarded.h"
#include "platform/foundation/Log.h"
#include "platform/sdk/MarketplacePages.h"
#include "platform/sdk/TradeEnding.h"
#include "platform/sdk/TradeSdk.h"
#include "platform/sdk/TradeWebViewController.h"

TradeLoginService& TradeLoginService::shared()
{
    static TradeLoginService service;
    return service;
}

void TradeLoginService::showLogin(ViewController* parent, std::function<void(const Session&)> success,
                                  std::function<void(const TradeError&)> failure)
{
    const QUrl marketplace = TradeSdk::shared().marketplaceUrl();
    if (!parent || marketplace.isEmpty()) {
        Log::write(QStringLiteral("trade login not shown: no parent or no marketplace address"));
        return;
    }
    auto screen = std::make_unique<TradeWebViewController>(
        MarketplacePages::address(marketplace, MarketplacePages::kLogin), marketplace);
    // Built once and shared by the ending handler and the leave handler, so both report the same
    // error with empty user information.
    const auto cancelled = guarded(parent, [failure] {
        if (failure)
            failure(TradeError{cancelledDescription(), {}});
    });
    screen->setEndingHandler(
        [this, parent = QPointer<ViewController>(parent), success, cancelled](const TradeEnding& ending) {
            // A paid, failed or cancelled ending on the login page counts as a cancelled login.
            if (ending.result != TradeEnding::Result::LoggedIn) {
                cancelled();
                return;
            }
            // Stored before the parent check, so a login counts even when nobody is left to hear
            // success.
            signIn(ending.session);
            if (parent && success)
                success(session_);
        });
    screen->setLeftHandler(cancelled);
    TradeWebViewController::show(parent, std::move(screen), false);
}

void TradeLoginService::signIn(const Session& session)
{
    session_ = session;
    loggedIn_ = true;
    if (stateChanged_)
        stateChanged_(true);
}

void TradeLoginService::logout()
{
    // Notifies only on a real change: a logout while logged out stays silent, unlike signIn, which
    // notifies even when already logged in.
    const bool was = loggedIn_;
    loggedIn_ = false;
    session_ = {};
    if (was && stateChanged_)
        stateChanged_(false);
}
