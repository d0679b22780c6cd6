/*
 * Drives the brand sale screen against a scripted service on the manual clock: each test scripts a
 * goods reply, pushes the screen over two plain list screens and waits until its data array holds
 * the expected rows. The sort passed to open picks the header: per the cases below, 1 counts down
 * to the first good's end, 2 to its start, and 0 shows no countdown. Detail taps go through
 * ProductDetailRoute to an empty DetailPage, so a test can tell a detail open from the top
 * controller's type.
 */
#include "promotions/BrandSalesViewController.h"

#include "kit/PagedList.h"
#include "kit/ProductDetailRoute.h"
#include "kit/SuperViewController.h"
#include "kit/UINavigationBarBackground.h"
#include "platform/foundation/Configuration.h"
#include "platform/net/HttpClient.h"
#include "platform/ui/CollectionView.h"
#include "platform/ui/CollectionViewCell.h"
#include "platform/ui/CountdownLabel.h"
#include "platform/ui/NavigationBar.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/RefreshFooter.h"
#include "platform/ui/RefreshHeader.h"
#include "support/ScriptedServer.h"
#include "support/UiTest.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QNetworkReply>

namespace {
using Reply = ScriptedServer::Reply;
// Request key the screen sends for its goods; every scripted reply is filed under it.
const QString kGoods = BrandSalesViewController::kRequest;

// Empty screen built by the product route in SetUp; its type alone shows that a good was opened.
class DetailPage : public ViewController
{
};

// Goods of one brand whose sale starts and ends at the given seconds; coupons open the detail page.
Reply goods(int count, qint64 startS, qint64 endS, const QString& tag = QStringLiteral("g"))
{
    QJsonArray rows;
    // IDs are tag plus index, such as "g0" and "g1", and all rows share one start and end second,
    // so the first good sets the countdown.
    for (int i = 0; i < count; ++i)
        rows.append(QJsonObject{{QStringLiteral("id"), QStringLiteral("%1%2").arg(tag).arg(i)},
                                {QStringLiteral("goods_title"), tag},
                                {QStringLiteral("yhq_price"), QStringLiteral("5.00")},
                                {QStringLiteral("start_time"), QString::number(startS)},
                                {QStringLiteral("end_time"), QString::number(endS)}});
    // success 1 with the rows under data; the compact form keeps the body on one line.
    return Reply::json(
        QJsonDocument(QJsonObject{{QStringLiteral("success"), 1}, {QStringLiteral("data"), rows}})
            .toJson(QJsonDocument::Compact));
}
} // namespace

// The brand page pushed over a plain list screen, against a scripted service, on the manual clock.
class BrandSalesViewControllerTest : public UiTest
{
protected:
    void SetUp() override
    {
        UiTest::SetUp();
        Configuration::shared().set(QStringLiteral("baseUrl"), server.baseUrl());
        // Rounding the clock down to a whole second makes the replied seconds exact: a clock at
        // 1500 ms gives nowS 1 and is set back to 1000 ms, so a good ending at nowS + 90000 is
        // exactly 90000 s away.
        nowS = clock().nowMs() / 1000;
        clock().setNow(nowS * 1000);
        // The root and one pushed list screen leave two controllers below the brand page, which
        // the swipe-back test counts on.
        nav = setRoot(std::make_unique<NavigationController>(std::make_unique<SuperViewController>()));
        nav->pushViewController(std::make_unique<SuperViewController>(), false);
        ProductDetailRoute::setFactory([](const QString&, const QString&, const QString&) {
            return std::unique_ptr<ViewController>(std::make_unique<DetailPage>());
        });
    }

    void TearDown() override
    {
        // Waits for every reply on the shared manager to finish before the route factory is
        // cleared and the fixture torn down.
        waitFor([] { return HttpClient::sharedManager().findChildren<QNetworkReply*>().isEmpty(); });
        ProductDetailRoute::setFactory({});
        UiTest::TearDown();
    }

    void open(int sort, int expectedRows)
    {
        auto brand = std::make_unique<BrandSalesViewController>();
        brand->setDp_id(QStringLiteral("7"));
        brand->setDp_name(QStringLiteral("暖冬家纺"));
        brand->setDp_rebatesBL(QStringLiteral("35"));
        brand->setSort(sort);
        // The same value goes out as sort and as dp_type; with 0 the request carries dp_type "0".
        brand->setDp_type(sort);
        screen = brand.get();
        nav->pushViewController(std::move(brand), false);
        ASSERT_TRUE(waitFor([this, expectedRows] { return screen->dataArray().size() == expectedRows; }));
        processEvents();
    }

    QString countdownText() const
    {
        return screen->countDownLabel() ? screen->countDownLabel()->text() : QString();
    }

    bool tapGood(int item)
    {
        // Scrolling the item to the top first puts its cell in view, so the tap lands on it.
        screen->collectionView()->scrollToItemAtIndexPath(item, CollectionView::ScrollPosition::Top, false);
        processEvents();
        return tap(screen->collectionView()->cellForItemAtIndexPath(item));
    }

    bool detailShows() const { return dynamic_cast<DetailPage*>(nav->topViewController()) != nullptr; }

    ScriptedServer server;
    qint64 nowS = 0;
    NavigationController* nav = nullptr;
    BrandSalesViewController* screen = nullptr;
};

TEST_F(BrandSalesViewControllerTest, CountdownReadsDaysAndTimeToTheFirstGood)
{
    struct Case
    {
        int sort;
        qint64 startIn;
        qint64 endIn;
        const char* text;
    };
    // Worked: 90000 s is 1 day and 3600 s, read as 1 day 01:00:00; 86399 s reads 0 days 23:59:59;
    // an end 5 s in the past reads all zeros; with sort 2 the count runs to the start, 2 days and
    // 61 s away.
    for (const Case& c : {Case{1, -10, 90000, "剩1天 01时00分00秒"},
                          Case{1, -10, 86399, "剩0天 23时59分59秒"}, Case{1, -10, -5, "剩0天 00时00分00秒"},
                          Case{2, 86400 * 2 + 61, 86400 * 3, "离开抢剩2天 00时01分01秒"}}) {
        SCOPED_TRACE(c.text);
        server.setReply(kGoods, goods(3, nowS + c.startIn, nowS + c.endIn));
        open(c.sort, 3);
        EXPECT_EQ(countdownText(), QString::fromUtf8(c.text));
        nav->popViewController(false);
        processEvents();
    }
}

TEST_F(BrandSalesViewControllerTest, DayCountFollowsTheCountdownBelowADay)
{
    server.setReply(kGoods, goods(3, nowS - 10, nowS + 90000));
    open(1, 3);
    ASSERT_EQ(countdownText(), QStringLiteral("剩1天 01时00分00秒"));
    // 90000 - 3601 = 86399 s left, so the day count drops to 0 as the time wraps to 23:59:59.
    advance(3601 * 1000);
    EXPECT_EQ(countdownText(), QStringLiteral("剩0天 23时59分59秒"));
}

TEST_F(BrandSalesViewControllerTest, NoCountdownForTheMainListsBrandsAndDpTypeZeroIsSent)
{
    server.setReply(kGoods, goods(3, nowS - 10, nowS + 90000));
    open(0, 3);
    EXPECT_EQ(screen->countDownLabel(), nullptr);
    EXPECT_EQ(server.requests().last().field(QStringLiteral("dp_type")), QStringLiteral("0"));
    EXPECT_EQ(server.requests().last().field(QStringLiteral("dp_id")), QStringLiteral("7"));
    EXPECT_TRUE(shows(QStringLiteral("超值SALE最高返利35%")));
}

TEST_F(BrandSalesViewControllerTest, RebuiltHeaderStopsTheOldCountdownAndCountsToTheNewFirstGood)
{
    server.setReply(kGoods, goods(3, nowS - 10, nowS + 90000));
    open(1, 3);
    QPointer<CountdownLabel> old = screen->stopWatchLabel();
    // The new first good ends 60 s from now, hence one minute in the rebuilt header.
    server.setReply(kGoods, goods(2, nowS - 10, nowS + 60, QStringLiteral("n")));
    screen->loadProductListMethod();
    ASSERT_TRUE(waitFor([this] { return screen->dataArray().size() == 2; }));
    // The old label may already be deleted; if it survives it must have stopped counting.
    EXPECT_TRUE(old.isNull() || !old->isCounting());
    EXPECT_EQ(countdownText(), QStringLiteral("剩0天 00时01分00秒"));
}

TEST_F(BrandSalesViewControllerTest, GoodOpensOnlyFromItsStartSecond)
{
    // Goods start 1 s from now: at now the tap is ignored and toDetails stays 0; one second later
    // it opens.
    server.setReply(kGoods, goods(3, nowS + 1, nowS + 90000));
    open(2, 3);
    ASSERT_TRUE(tapGood(0));
    processEvents();
    EXPECT_EQ(nav->topViewController(), screen);
    EXPECT_EQ(screen->toDetails(), 0);
    advance(1000);
    ASSERT_TRUE(tapGood(0));
    processEvents();
    EXPECT_TRUE(detailShows());
    EXPECT_EQ(screen->toDetails(), 1);
}

TEST_F(BrandSalesViewControllerTest, GridAnswersTapsAgainAfterAnotherScreenCovered)
{
    server.setReply(kGoods, goods(3, nowS - 10, nowS + 90000));
    open(1, 3);
    nav->pushViewController(std::make_unique<SuperViewController>(), false);
    processEvents();
    nav->popViewController(false);
    processEvents();
    ASSERT_TRUE(tapGood(1));
    processEvents();
    EXPECT_TRUE(detailShows());
}

TEST_F(BrandSalesViewControllerTest, SwipeBackWorksAgainOnceThePageIsGone)
{
    server.setReply(kGoods, goods(3, nowS - 10, nowS + 90000));
    open(1, 3);
    // A drag from the left edge while the brand page is on top leaves it on top.
    drag(QPoint(3, 400), QPoint(300, 400));
    advance(1000);
    EXPECT_EQ(nav->topViewController(), screen);
    // The pop deletes the brand page, so the pointer is dropped first.
    screen = nullptr;
    nav->popViewController(false);
    processEvents();
    ASSERT_EQ(nav->viewControllers().size(), 2);
    // The same edge drag over the list screen does go back, leaving only the root.
    drag(QPoint(3, 400), QPoint(300, 400));
    advance(1000);
    EXPECT_EQ(nav->viewControllers().size(), 1);
}

TEST_F(BrandSalesViewControllerTest, LeavingByBackRestoresTheBar)
{
    server.setReply(kGoods, goods(3, nowS - 10, nowS + 90000));
    open(1, 3);
    ASSERT_TRUE(tapGood(0));
    processEvents();
    nav->popViewController(false);
    processEvents();
    ASSERT_TRUE(tapButton(SuperViewController::backButtonName()));
    advance(1000);
    // After going back, the bar keeps no overlay and no shadow image from the brand page.
    EXPECT_EQ(UINavigationBar::overlay(nav->navigationBar()), nullptr);
    EXPECT_TRUE(nav->navigationBar()->shadowImage().isNull());
}

TEST_F(BrandSalesViewControllerTest, ScrolledGridShowsTheBrandNameOnAWhiteningBar)
{
    server.setReply(kGoods, goods(10, nowS - 10, nowS + 90000));
    open(1, 10);
    NavigationBar* bar = nav->navigationBar();
    struct Case
    {
        int y;
        int alpha;
        const char* title;
    };
    // Offsets 65 and 200 give half and full opacity with the brand name shown; back at 0 the
    // overlay is clear and the title hidden. The tolerance of 1 allows for rounding of the alpha.
    for (const Case& c : {Case{65, 127, "暖冬家纺"}, Case{200, 255, "暖冬家纺"}, Case{0, 0, ""}}) {
        SCOPED_TRACE(c.y);
        screen->collectionView()->setContentOffset(QPoint(0, c.y));
        advance(500);
        QLabel* title = UINavigationBar::titleLeble(bar);
        ASSERT_NE(title, nullptr);
        EXPECT_EQ(title->isVisible() ? title->text() : QString(), QString::fromUtf8(c.title));
        EXPECT_NEAR(UINavigationBar::overlay(bar)->palette().color(QPalette::Window).alpha(), c.alpha, 1);
    }
}
