/*
 * Tests the shared TradeSdk's show path. A page is either pushed onto the parent's navigation
 * stack or presented inside a NavigationController of its own. Its TradeWebViewController ends the
 * trade when asked to allow navigation to an ending URL on the configured marketplace. The fixture
 * roots a navigation stack on a plain buy page and records the success and failure callbacks.
 * shownScreen looks for the trade screen first on top of that stack, then in a presented stack.
 * TradePageLoadingTest swaps in a ScriptedServer that holds the item page unanswered, so the
 * loading HUD can be watched.
 */
#include "platform/sdk/TradeSdk.h"

#include "TradeEndings.h"
#include "platform/sdk/MarketplacePages.h"
#include "platform/sdk/TradeEnding.h"
#include "platform/sdk/TradeWebViewController.h"
#include "platform/ui/BarButton.h"
#include "platform/ui/Hud.h"
#include "platform/ui/NavigationBar.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/NavigationItem.h"
#include "platform/ui/WebView.h"
#include "platform/ui/Window.h"
#include "support/ScriptedServer.h"
#include "support/UiTest.h"

namespace {
// Nothing listens here: the pages fail to load at once, and the tests end them by hand.
const QUrl kMarket(QStringLiteral("http://127.0.0.1:9/"));
} // namespace

class TradeSdkTest : public UiTest
{
protected:
    void SetUp() override
    {
        UiTest::SetUp();
        // Marketplace pages are addressed from this URL; with it empty, an item page is not shown
        // at all.
        TradeSdk::shared().setMarketplaceUrl(kMarket);
        auto root = std::make_unique<ViewController>();
        // The raw pointer is kept before ownership moves into the navigation controller.
        buyPage_ = root.get();
        navigation_ = setRoot(std::make_unique<NavigationController>(std::move(root)));
    }

    void TearDown() override
    {
        // The SDK is shared, so the empty URL keeps this marketplace from leaking into later
        // suites.
        TradeSdk::shared().setMarketplaceUrl({});
        UiTest::TearDown();
    }

    // Shows the page from the buy page, recording what the callbacks hear; returns the SDK's screen.
    TradeWebViewController* show(const TradePage& page, bool push, ViewController* parent = nullptr)
    {
        TradeShowParams params;
        // isNeedPush chooses between pushing onto the parent's stack and presenting a stack of its
        // own.
        params.isNeedPush = push;
        TradeSdk::shared().show(
            parent ? parent : buyPage_, page, params,
            [this](const TradeResult& result) { successes_.append(result); },
            [this](const TradeError& error) { failures_.append(error); });
        processEvents();
        return shownScreen();
    }

    TradeWebViewController* shownScreen() const
    {
        // A pushed screen is on top of the root stack, so it is checked before a presented one.
        if (auto* pushed = qobject_cast<TradeWebViewController*>(navigation_->topViewController()))
            return pushed;
        auto* presented = qobject_cast<NavigationController*>(navigation_->presentedViewController());
        return presented ? qobject_cast<TradeWebViewController*>(presented->topViewController()) : nullptr;
    }

    void end(TradeWebViewController* screen, const TradeEnding& ending)
    {
        // The screen refuses every ending URL; processEvents lets the callbacks and the closing
        // run afterwards.
        EXPECT_FALSE(screen->allowsNavigation(ending.toUrl(kMarket)));
        processEvents();
    }

    NavigationController* navigation_ = nullptr;
    ViewController* buyPage_ = nullptr;
    QList<TradeResult> successes_;
    QList<TradeError> failures_;
};

TEST_F(TradeSdkTest, PushedOnTheParentsStackOrPresentedInAStackOfItsOwn)
{
    TradeWebViewController* pushed = show(TradePage::itemDetailPage(QStringLiteral("500123")), true);
    ASSERT_NE(pushed, nullptr);
    // Two screens: the buy page with the trade screen above it.
    EXPECT_EQ(navigation_->viewControllers().size(), 2);
    // The item page's address is the marketplace page with the item id as its id query.
    EXPECT_EQ(pushed->url(),
              MarketplacePages::address(kMarket, MarketplacePages::kItemDetail, {{"id", "500123"}}));
    // The pushed screen brings its own left bar button.
    EXPECT_NE(pushed->navigationItem()->leftBarButtonItem(), nullptr);
    end(pushed, ending(TradeEnding::Result::Cancelled));
    // A cancelled ending pops the screen, leaving only the buy page.
    EXPECT_EQ(navigation_->viewControllers().size(), 1);

    TradeWebViewController* presented = show(TradePage::myCartsPage(), false);
    ASSERT_NE(presented, nullptr);
    EXPECT_EQ(navigation_->viewControllers().size(), 1);
    // A presented screen sits alone in its own stack and leaves the root stack untouched.
    EXPECT_EQ(presented->navigationController()->viewControllers().size(), 1);
    EXPECT_EQ(presented->url(), MarketplacePages::address(kMarket, MarketplacePages::kCart));
    end(presented, ending(TradeEnding::Result::Cancelled));
    EXPECT_EQ(navigation_->presentedViewController(), nullptr);

    // The buy page hands its navigation controller when it pushes.
    TradeWebViewController* onStack =
        show(TradePage::page(QStringLiteral("https://m.example.com/a?b=1")), true, navigation_);
    ASSERT_NE(onStack, nullptr);
    // A given address is shown exactly as passed.
    EXPECT_EQ(onStack->url(), QUrl(QStringLiteral("https://m.example.com/a?b=1")));
    // Cancelled endings gave neither callback.
    EXPECT_TRUE(successes_.isEmpty());
    EXPECT_TRUE(failures_.isEmpty());
}

TEST_F(TradeSdkTest, TheBackButtonHasOneColourPushedOrPresented)
{
    // The stack's bar as another screen may have left it.
    navigation_->navigationBar()->setTintColor(QColor(0, 122, 255));
    TradeWebViewController* pushed = show(TradePage::itemDetailPage(QStringLiteral("500123")), true);
    ASSERT_NE(pushed, nullptr);
    auto* pushedBack = qobject_cast<BarButton*>(pushed->navigationItem()->leftBarButtonItem());
    ASSERT_NE(pushedBack, nullptr);
    // The pushed button's colour is the reference the presented one must match.
    const QColor colour = pushedBack->tintColor();
    end(pushed, ending(TradeEnding::Result::Cancelled));

    TradeWebViewController* presented = show(TradePage::myCartsPage(), false);
    ASSERT_NE(presented, nullptr);
    auto* presentedBack = qobject_cast<BarButton*>(presented->navigationItem()->leftBarButtonItem());
    ASSERT_NE(presentedBack, nullptr);
    EXPECT_EQ(presentedBack->tintColor(), colour);
    // Both are black, whatever tint the stack's bar carried.
    EXPECT_EQ(colour, QColor(Qt::black));
}

TEST_F(TradeSdkTest, EachEndingGivesExactlyItsCallbackAndClosesTheScreen)
{
    const QStringList ids{QStringLiteral("184729301847293012"), QStringLiteral("100000000000000001")};
    struct Case
    {
        TradeEnding ending;
        bool push;
        int successes;
        int failures;
    };
    // Paid gives one success and Failed one failure, with or without ids, pushed or presented;
    // Cancelled gives neither.
    const Case cases[] = {
        {ending(TradeEnding::Result::Paid, ids), true, 1, 0},
        {ending(TradeEnding::Result::Paid), false, 1, 0},
        {ending(TradeEnding::Result::Failed, ids), false, 0, 1},
        {ending(TradeEnding::Result::Failed), true, 0, 1},
        {ending(TradeEnding::Result::Cancelled), true, 0, 0},
    };
    for (const Case& c : cases) {
        // Each failure names the ending URL that caused it.
        SCOPED_TRACE(c.ending.toUrl(kMarket).toString().toStdString());
        successes_.clear();
        failures_.clear();
        TradeWebViewController* screen = show(TradePage::itemDetailPage(QStringLiteral("1")), c.push);
        ASSERT_NE(screen, nullptr);

        // A second ending before the closed screen is gone is not reported.
        EXPECT_FALSE(screen->allowsNavigation(c.ending.toUrl(kMarket)));
        // A second ending, a Paid one with ids, is also refused but not reported, so the counts
        // stay at the case's own.
        EXPECT_FALSE(screen->allowsNavigation(ending(TradeEnding::Result::Paid, ids).toUrl(kMarket)));
        processEvents();

        ASSERT_EQ(successes_.size(), c.successes);
        ASSERT_EQ(failures_.size(), c.failures);
        if (c.successes) {
            // The success carries the ending's order ids as an optional, so a missing list stays
            // missing.
            EXPECT_EQ(successes_.first().paySuccessOrders, c.ending.orderIds);
        }
        if (c.failures) {
            const QVariantMap userInfo = failures_.first().userInfo;
            // The failure's userInfo has an orderIdList key only when ids were given; an absent
            // key compares equal to an empty list.
            EXPECT_EQ(userInfo.contains(QStringLiteral("orderIdList")), c.ending.orderIds.has_value());
            EXPECT_EQ(userInfo.value(QStringLiteral("orderIdList")).toStringList(),
                      c.ending.orderIds.value_or(QStringList()));
        }
        // Whether pushed or presented, the screen is gone and both stacks are as they were before
        // the show.
        EXPECT_EQ(shownScreen(), nullptr);
        EXPECT_EQ(navigation_->viewControllers().size(), 1);
        EXPECT_EQ(navigation_->presentedViewController(), nullptr);
    }
}

// The buy page's own handlers pop and dismiss; the screen then has nothing left to close.
TEST_F(TradeSdkTest, ACallbackThatClosesTheScreenItselfLeavesTheStackAsItMadeIt)
{
    auto top = std::make_unique<ViewController>();
    ViewController* buyer = top.get();
    // The stack becomes buy page, buyer, and then the trade screen is shown from buyer.
    navigation_->pushViewController(std::move(top), false);
    TradeShowParams params;
    TradeSdk::shared().show(buyer, TradePage::itemDetailPage(QStringLiteral("1")), params,
                            [this](const TradeResult&) { navigation_->popViewController(false); }, {});
    processEvents();
    TradeWebViewController* screen = shownScreen();
    ASSERT_NE(screen, nullptr);

    end(screen, ending(TradeEnding::Result::Paid, QStringList{QStringLiteral("1")}));

    // Buyer is still on top, so the handler's pop took the trade screen and the screen made no
    // second close.
    EXPECT_EQ(navigation_->viewControllers(), (QList<ViewController*>{buyPage_, buyer}));
}

TEST_F(TradeSdkTest, OnlyTheMarketplaceEndsATrade)
{
    TradeWebViewController* screen = show(TradePage::itemDetailPage(QStringLiteral("1")), true);
    ASSERT_NE(screen, nullptr);
    const TradeEnding paid = ending(TradeEnding::Result::Paid, QStringList{QStringLiteral("1")});

    // A different port is not the marketplace, so the ending URL is ordinary navigation and is
    // allowed.
    EXPECT_TRUE(screen->allowsNavigation(paid.toUrl(QUrl(QStringLiteral("http://127.0.0.1:10/")))));
    // A different scheme on the same host and port is not the marketplace either.
    EXPECT_TRUE(screen->allowsNavigation(paid.toUrl(QUrl(QStringLiteral("https://127.0.0.1:9/")))));
    // A marketplace page that is not an ending is allowed.
    EXPECT_TRUE(
        screen->allowsNavigation(kMarket.resolved(QUrl(QStringLiteral("?mod=market&act=cart&ctrl=list")))));
    processEvents();

    EXPECT_TRUE(successes_.isEmpty());
    // None of these ended the trade, and the screen stays shown.
    EXPECT_EQ(shownScreen(), screen);
}

TEST_F(TradeSdkTest, TheBackButtonGoesAwayWithoutACallback)
{
    TradeWebViewController* screen = show(TradePage::itemDetailPage(QStringLiteral("1")), false);
    ASSERT_NE(screen, nullptr);
    ASSERT_TRUE(tapButton(TradeWebViewController::backButtonName()));
    processEvents();

    EXPECT_EQ(navigation_->presentedViewController(), nullptr);
    // Leaving by the back button gives neither callback.
    EXPECT_TRUE(successes_.isEmpty());
    EXPECT_TRUE(failures_.isEmpty());
}

TEST_F(TradeSdkTest, NoCallbackRunsOnceTheParentIsGone)
{
    auto child = std::make_unique<ViewController>();
    ViewController* parent = child.get();
    // The parent is a child of the buy page rather than on the stack itself.
    buyPage_->addChildViewController(std::move(child));
    TradeWebViewController* screen = show(TradePage::itemDetailPage(QStringLiteral("1")), true, parent);
    ASSERT_NE(screen, nullptr);

    // disposeLater deletes the parent once events are processed, before the trade ends.
    parent->disposeLater();
    processEvents();
    end(screen, ending(TradeEnding::Result::Paid, QStringList{QStringLiteral("1")}));

    EXPECT_TRUE(successes_.isEmpty());
    // The callback is dropped, but the screen is still popped.
    EXPECT_EQ(navigation_->viewControllers().size(), 1) << "the screen still closes";
}

TEST_F(TradeSdkTest, WithoutAMarketplaceOnlyGivenAddressesShow)
{
    TradeSdk::shared().setMarketplaceUrl({});
    // Without a marketplace the item page cannot be addressed, so nothing is shown and the refusal
    // is logged.
    EXPECT_EQ(show(TradePage::itemDetailPage(QStringLiteral("1")), true), nullptr);
    EXPECT_TRUE(logContains(QStringLiteral("trade page not shown")));
    // A page with its own full address needs no marketplace.
    EXPECT_NE(show(TradePage::page(QStringLiteral("http://127.0.0.1:9/?x=1")), true), nullptr);
}

// The trade screen shows web pages only: it is never given anything else, and its pages never go
// anywhere else.
TEST_F(TradeSdkTest, OnlyWebAddressesShowOrOpenFromItsPages)
{
    struct Case
    {
        const char* address;
        bool web;
    };
    // Only the http and https addresses count as web ones here.
    const Case cases[] = {
        {"http://127.0.0.1:9/?mod=market&act=cart&ctrl=list", true},
        {"https://shop.example.com/item?id=1", true},
        {"file:///etc/passwd", false},
        {"data:text/html,<script>alert(1)</script>", false},
        {"javascript:alert(1)", false},
        {"ftp://127.0.0.1/orders.txt", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.address);
        TradeWebViewController* given = show(TradePage::page(QString::fromUtf8(c.address)), true);
        // A trade screen is made for a given address only when the address is a web one.
        EXPECT_EQ(given != nullptr, c.web);
        if (given)
            navigation_->popToRootViewController(false);
        processEvents();

        TradeWebViewController* screen = show(TradePage::itemDetailPage(QStringLiteral("1")), true);
        ASSERT_NE(screen, nullptr);
        // From an open trade page, navigation to the same address is allowed exactly when it is a
        // web one.
        EXPECT_EQ(screen->allowsNavigation(QUrl(QString::fromUtf8(c.address))), c.web);
        navigation_->popToRootViewController(false);
        processEvents();
    }
}

// Served by a marketplace of its own, which holds the item page until the test answers it.
class TradePageLoadingTest : public TradeSdkTest
{
protected:
    void SetUp() override
    {
        TradeSdkTest::SetUp();
        // Replaces the address where nothing listens, set by the base SetUp, with this server's
        // address.
        TradeSdk::shared().setMarketplaceUrl(QUrl(market_.baseUrl()));
        // The item request gets no answer until the test calls answerHeld.
        market_.setReply(kItem, ScriptedServer::Reply::never());
    }

    // The item page, shown as the buy page shows it; its request has reached the marketplace.
    TradeWebViewController* showHeldItem()
    {
        TradeWebViewController* screen = show(TradePage::itemDetailPage(QStringLiteral("7")), true);
        // Waits up to 20 seconds for the request to arrive, so the HUD is checked while the page
        // is truly loading.
        EXPECT_TRUE(waitFor([this] { return market_.requestCount() == 1; }, 20000));
        return screen;
    }

    // The progress HUD is shared, so its kind tells whether a progress display is up rather than a
    // notice.
    static bool progressShows() { return Hud::progress().kind() == Hud::Kind::Progress; }

    // The query exactly as the server receives it, with the id 7 that showHeldItem asks for.
    const QString kItem = QStringLiteral("mod=market&act=item&ctrl=detail&id=7");
    ScriptedServer market_;
};

TEST_F(TradePageLoadingTest, ThePageShowsTheProgressHudOnGreyUntilItHasLoaded)
{
    TradeWebViewController* screen = showHeldItem();
    ASSERT_NE(screen, nullptr);
    EXPECT_TRUE(progressShows());
    WebView* web = screen->webView();
    // The web view paints its own grey background, 238 for each channel, while the page is blank.
    EXPECT_TRUE(web->autoFillBackground());
    EXPECT_EQ(web->palette().color(QPalette::Window), QColor(238, 238, 238));

    market_.answerHeld(kItem, ScriptedServer::Reply::with("text/html; charset=utf-8",
                                                          "<html><head><title>宝贝</title></head></html>"));
    // The HUD hides once the held page is answered and loaded.
    ASSERT_TRUE(waitFor([] { return !Hud::progress().isVisible(); }, 20000));
    // The title is taken from the loaded page's title element.
    EXPECT_TRUE(waitFor([screen] { return screen->title() == QStringLiteral("宝贝"); }))
        << "the page has loaded";
}

// The HUD goes with the page, but a notice shown over it since (a trade's "购买成功~") stays.
TEST_F(TradePageLoadingTest, LeavingThePageWhileItLoadsTakesItsHudOnly)
{
    TradeWebViewController* screen = showHeldItem();
    ASSERT_NE(screen, nullptr);
    ASSERT_TRUE(progressShows());
    ASSERT_TRUE(tapButton(TradeWebViewController::backButtonName()));
    processEvents();
    // Leaving while loading hides the progress HUD.
    EXPECT_FALSE(Hud::progress().isVisible());

    screen = showHeldItem();
    ASSERT_NE(screen, nullptr);
    // The notice replaces the progress display in the shared HUD, so leaving must not hide it.
    Hud::progress().showSuccess(QStringLiteral("购买成功~"));
    ASSERT_TRUE(tapButton(TradeWebViewController::backButtonName()));
    processEvents();
    // The notice is still the HUD's kind after leaving.
    EXPECT_EQ(Hud::progress().kind(), Hud::Kind::Success);
}
