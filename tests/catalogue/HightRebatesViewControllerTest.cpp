/*
 * Checks HightRebatesViewController, which asks for the categories of its type and builds one
 * child page and one title button per category. Each page's grid then asks for its own goods: a
 * ProductCVViewController, or for type 10 a KLMCouponPurchaseController. The helpers script
 * category and goods replies in the service envelope, and open() pushes a pager with a type and
 * start index onto the fixture's stack. The tests cover categories to pages, a filter reaching
 * every grid, late replies, HUD endings, swipes and drags, and the status bar style. One server
 * keeps every request across cases, so counts are taken after a before mark.
 */
#include "catalogue/HightRebatesViewController.h"

#include "GoodsScreenTest.h"
#include "catalogue/CatalogueScenes.h"
#include "catalogue/HomeJumpTable.h"
#include "catalogue/KLAPIProductsTool.h"
#include "catalogue/KLMCouponPurchaseController.h"
#include "catalogue/ProductCVViewController.h"
#include "catalogue/SiftViewController.h"
#include "platform/foundation/NotificationCenter.h"
#include "platform/ui/Button.h"
#include "platform/ui/CollectionViewCell.h"
#include "platform/ui/Hud.h"
#include "platform/ui/NavigationItem.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/TabBar.h"
#include "platform/ui/TabBarController.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLineEdit>
#include <QTest>

namespace {
// The request strings the server keys its scripted replies on: one for the grids' goods, one for
// the pager's categories.
const QString kGoods = ProductCVViewController::kRequest;
const QString kCates = HightRebatesViewController::kCategoryRequest;

// success defaults to 1; the HUD test passes 0 to script a failed reply.
QByteArray envelope(const QJsonArray& data, const QJsonValue& success = 1)
{
    return QJsonDocument(QJsonObject{{"success", success}, {"msg", "no"}, {"data", data}}).toJson();
}

// Category i has id 100 + i, so the first page asks with cid "100" and the third with "102".
QByteArray categories(int count)
{
    QJsonArray data;
    for (int i = 0; i < count; ++i)
        data.append(
            QJsonObject{{"id", QString::number(100 + i)}, {"category_name", QStringLiteral("类%1").arg(i)}});
    return envelope(data);
}

// Goods ids start at 5000, and every row has a yhq_price of "0.00". The prefix lets a test tell
// which reply a grid shows.
QByteArray goods(int count, const QString& prefix = QStringLiteral("好货"))
{
    QJsonArray data;
    for (int i = 0; i < count; ++i)
        data.append(QJsonObject{{"id", QString::number(5000 + i)},
                                {"goods_title", QString(prefix + QString::number(i))},
                                {"goods_price", "19.9"},
                                {"yhq_price", "0.00"}});
    return envelope(data);
}
} // namespace

class HightRebatesViewControllerTest : public GoodsScreenTest
{
protected:
    HightRebatesViewController* open(int type, int toIndex = 0)
    {
        // Type and start index are set before the push that shows the pager.
        auto pager = std::make_unique<HightRebatesViewController>();
        pager->setType(type);
        pager->setToIndex(toIndex);
        return push(std::move(pager));
    }
    // Returns the pager, or null when the scene is some other controller; the navigation stack
    // takes ownership either way.
    HightRebatesViewController* push(std::unique_ptr<ViewController> scene)
    {
        auto* pager = qobject_cast<HightRebatesViewController*>(scene.get());
        nav->pushViewController(std::move(scene), false);
        return pager;
    }
    // How many requests of that string came before the first `count` requests ended.
    int countOf(const QString& requestString, int count) const
    {
        int found = 0;
        // Reads requests().at(i) for each i below count, so count must not exceed the requests
        // seen; callers pass a value taken from requestCount().
        for (int i = 0; i < count; ++i)
            found += server.requests().at(i).requestString == requestString ? 1 : 0;
        return found;
    }
    QList<ScriptedServer::Request> goodsRequests() const { return requestsOf(kGoods); }
    bool gridShows(ProductCVViewController* grid, int rows, int timeoutMs = 5000) const
    {
        // The short timeout lets a negative check fail fast instead of waiting the full five
        // seconds.
        return waitFor([=] { return grid->dataArray().size() == rows; }, timeoutMs);
    }
    bool allAnswered() const
    {
        // Same wait as the base fixture's TearDown: true once no reply of the shared manager is
        // still open.
        return waitFor([] { return HttpClient::sharedManager().findChildren<QNetworkReply*>().isEmpty(); });
    }
};

TEST_F(HightRebatesViewControllerTest, AsksForItsKindsCategoriesAndBuildsAPagePerCategory)
{
    struct Case
    {
        int type;
        const char* categoryType;
        const char* goodsType;
        bool coupons;
        bool sift;
        bool back;
    };
    // Fields per type: the type sent for categories, the type sent for goods, coupon pages, the
    // sift button and the back button. Type 10 alone builds coupon pages and sends no grid goods
    // request. Type 0 alone has no back button.
    for (const Case& c : {Case{0, "3", "1", false, true, false}, Case{3, "3", "1", false, true, true},
                          Case{1, "1", "2", false, true, true}, Case{9, "9", "7", false, true, true},
                          Case{10, "10", nullptr, true, false, true}, Case{4, "4", "1", false, true, true}}) {
        SCOPED_TRACE(c.type);
        const int before = server.requestCount();
        // Keeps only this case's requests: countOf gives how many of that string came before the
        // mark, and mid() skips them.
        const auto sent = [&](const QString& request) {
            return requestsOf(request).mid(before > 0 ? countOf(request, before) : 0);
        };
        server.setReply(kCates, ScriptedServer::Reply::json(categories(3)));
        server.setReply(kGoods, ScriptedServer::Reply::json(goods(2)));
        HightRebatesViewController* pager = open(c.type);
        // Three scripted categories must give three child pages.
        ASSERT_TRUE(waitFor([&] { return pager->childViewControllers().size() == 3; }));

        EXPECT_EQ(sent(kCates).first().field(QStringLiteral("type")), QString::fromUtf8(c.categoryType));
        // The category request carries no token field at all.
        EXPECT_FALSE(sent(kCates).first().hasField(QStringLiteral("token")));
        EXPECT_EQ(pager->titleButtons().size(), 3);
        EXPECT_EQ(pager->titleButtons().at(1)->text(), QStringLiteral("类1"));
        EXPECT_EQ(findButton(QStringLiteral("siftButton")) != nullptr, c.sift);
        EXPECT_EQ(findButton(QStringLiteral("returnButton")) != nullptr, c.back);
        if (c.coupons) {
            auto* page = qobject_cast<KLMCouponPurchaseController*>(pager->childViewControllers().at(2));
            ASSERT_NE(page, nullptr);
            // The page at index 2 holds the third category, whose id is 102.
            EXPECT_EQ(page->categoryId(), QStringLiteral("102"));
            // Only the first page, cid 100, asks for coupon goods at once.
            ASSERT_TRUE(waitFor([&] { return sent(kCouponGoodsListRequest).size() == 1; }));
            EXPECT_EQ(sent(kCouponGoodsListRequest).first().field(QStringLiteral("cid")),
                      QStringLiteral("100"));
            EXPECT_TRUE(sent(kGoods).isEmpty()) << "a coupon page asks for no goods of the grids";
        } else {
            ASSERT_TRUE(waitFor([&] { return sent(kGoods).size() == 1; }));
            const ScriptedServer::Request first = sent(kGoods).first();
            EXPECT_EQ(first.field(QStringLiteral("type")), QString::fromUtf8(c.goodsType));
            EXPECT_EQ(first.field(QStringLiteral("cid")), QStringLiteral("100"));
            // With no filter set, the first goods request sends sort "1", price1 "0" and an empty
            // keyword.
            EXPECT_EQ(first.field(QStringLiteral("sort")), QStringLiteral("1"));
            EXPECT_EQ(first.field(QStringLiteral("price1")), QStringLiteral("0"));
            EXPECT_EQ(first.field(QStringLiteral("keyword")), QString());
            EXPECT_EQ(nav->topViewController()->title(), QStringLiteral("超高返利"));
        }
        nav->popToRootViewController(false);
        // Waits for every reply so no late reply lands in the next case.
        waitFor([] { return HttpClient::sharedManager().findChildren<QNetworkReply*>().isEmpty(); });
    }
}

TEST_F(HightRebatesViewControllerTest, AFindGoodsTileOpensThePagerOnItsPage)
{
    // Registers the scenes that HomeJumpTable builds from.
    registerCatalogueScenes();
    server.setReply(kCates, ScriptedServer::Reply::json(categories(4)));
    server.setReply(kGoods, ScriptedServer::Reply::json(goods(2)));
    auto* pager = push(HomeJumpTable::findGoodsPager(2));
    ASSERT_NE(pager, nullptr);
    ASSERT_TRUE(waitFor([&] { return goodsRequests().size() == 1; }));
    EXPECT_EQ(pager->selectedIndex(), 2);
    // Index 2 is the third category, id 102; pages 0 and 1 send nothing.
    EXPECT_EQ(goodsRequests().first().field(QStringLiteral("cid")), QStringLiteral("102"))
        << "only the chosen page loads its goods";
    EXPECT_EQ(pager->fromHome(), 1);
}

// A filter reaches every grid there is: the pages already visited ask again at once, in this pager
// and in the one below it, and the pages not yet visited ask with it when they first show.
TEST_F(HightRebatesViewControllerTest, TheFilterRequeriesEveryGridOfEveryPager)
{
    server.setReply(kCates, ScriptedServer::Reply::json(categories(3)));
    server.setReply(kGoods, ScriptedServer::Reply::json(goods(2)));
    // The lower pager is type 3; selecting its second page makes a second goods request, and the
    // top pager of type 1 a third.
    HightRebatesViewController* below = open(3);
    ASSERT_TRUE(waitFor([&] { return goodsRequests().size() == 1; }));
    below->setSelectedIndex(1);
    ASSERT_TRUE(waitFor([&] { return goodsRequests().size() == 2; }));
    HightRebatesViewController* top = open(1);
    ASSERT_TRUE(waitFor([&] { return goodsRequests().size() == 3; }));
    // Every reply must be in before the filter, so later counts reflect only the filter.
    ASSERT_TRUE(allAnswered());

    ASSERT_TRUE(tapButton(QStringLiteral("siftButton")));
    auto* sift = qobject_cast<SiftViewController*>(nav->topViewController());
    ASSERT_NE(sift, nullptr);
    QTest::keyClicks(sift->keywordTF(), QStringLiteral("dress"));
    QTest::keyClicks(sift->minPrice(), QStringLiteral("12.5"));
    ASSERT_TRUE(tapButton(QStringLiteral("最热")));
    ASSERT_TRUE(tapButton(QStringLiteral("筛选完成")));
    // Six is three before, plus one for each page already visited: two in the lower pager and one
    // in the top.
    ASSERT_TRUE(waitFor([&] { return goodsRequests().size() == 6; }));
    EXPECT_TRUE(serverStillSees(server.requestCount())) << "the pages not yet shown wait";

    QStringList categoriesAsked;
    for (const ScriptedServer::Request& sent : goodsRequests().mid(3)) {
        // cid joined with the goods type. The lower pager's categories 100 and 101 of type "1"
        // give "1001" and "1011"; the top's 100 of type "2" gives "1002".
        categoriesAsked << sent.field(QStringLiteral("cid")) + sent.field(QStringLiteral("type"));
        EXPECT_EQ(sent.field(QStringLiteral("keyword")), QStringLiteral("dress"));
        // The typed 12.5 arrives as "12", and the untouched maximum as "0".
        EXPECT_EQ(sent.field(QStringLiteral("price1")), QStringLiteral("12"));
        EXPECT_EQ(sent.field(QStringLiteral("price2")), QStringLiteral("0"));
        // The sort button tapped in the filter sends "2" where the default sent "1", and p
        // restarts at "1".
        EXPECT_EQ(sent.field(QStringLiteral("sort")), QStringLiteral("2"));
        EXPECT_EQ(sent.field(QStringLiteral("p")), QStringLiteral("1"));
    }
    categoriesAsked.sort();
    EXPECT_EQ(categoriesAsked,
              (QStringList{QStringLiteral("1001"), QStringLiteral("1002"), QStringLiteral("1011")}));

    // The filter screen leaves on its own; the top pager must show again before its page is
    // chosen.
    ASSERT_TRUE(waitFor([&] { return nav->topViewController() == top; }));
    // Page 2 of the top pager was never visited, so it asks only now, with cid 102 and the
    // filter's keyword and price.
    top->setSelectedIndex(2);
    ASSERT_TRUE(waitFor([&] { return goodsRequests().size() == 7; }));
    EXPECT_EQ(goodsRequests().last().field(QStringLiteral("cid")), QStringLiteral("102"));
    EXPECT_EQ(goodsRequests().last().field(QStringLiteral("keyword")), QStringLiteral("dress"));
    EXPECT_EQ(goodsRequests().last().field(QStringLiteral("price1")), QStringLiteral("12"));
}

TEST_F(HightRebatesViewControllerTest, AReplyForAnEarlierQueryIsDropped)
{
    server.setReply(kCates, ScriptedServer::Reply::json(categories(2)));
    // never() holds the goods request unanswered, so its reply can be sent late.
    server.setReply(kGoods, ScriptedServer::Reply::never());
    HightRebatesViewController* pager = open(3);
    ASSERT_TRUE(waitFor([&] { return goodsRequests().size() == 1; }));
    auto* grid = qobject_cast<ProductCVViewController*>(pager->selectedViewController());
    ASSERT_NE(grid, nullptr);

    // The new query gets two rows prefixed "新"; the held first request is then answered with ten
    // rows prefixed "旧".
    server.setReply(kGoods, ScriptedServer::Reply::json(goods(2, QStringLiteral("新"))));
    grid->applyQuery(GoodsQuery{QStringLiteral("鞋"), 0, 0, 2});
    ASSERT_TRUE(gridShows(grid, 2));
    server.answerHeld(kGoods, ScriptedServer::Reply::json(goods(10, QStringLiteral("旧"))));
    ASSERT_TRUE(allAnswered());
    // Within 200 ms the grid must not switch to the ten rows of the earlier query.
    EXPECT_FALSE(gridShows(grid, 10, 200));
    EXPECT_EQ(grid->dataArray().first().goods_title, QStringLiteral("新0"));
}

TEST_F(HightRebatesViewControllerTest, CategoryRepliesThatBuildNoPagesEndTheHud)
{
    struct Case
    {
        QByteArray reply;
        Hud::Kind kind;
        const char* text;
    };
    // The fixture's base screen would take the HUD with it as it leaves.
    setRoot(std::make_unique<ViewController>());
    // A failed envelope leaves no HUD; a successful one without categories ends with an error HUD
    // and its text.
    for (const Case& c : {Case{envelope({}, 0), Hud::Kind::None, ""},
                          Case{envelope({}), Hud::Kind::Error, "没有更多数据了"}}) {
        server.setReply(kCates, ScriptedServer::Reply::json(c.reply));
        const int before = server.requestCount();
        // As the tab's root, where no screen below dismisses the HUD.
        auto root = std::make_unique<HightRebatesViewController>();
        HightRebatesViewController* pager = root.get();
        setRoot(std::make_unique<NavigationController>(std::move(root)));
        // The single category request of this case, counted from the before mark.
        ASSERT_TRUE(serverSees(before + 1));
        ASSERT_TRUE(allAnswered());
        EXPECT_EQ(Hud::progress().kind(), c.kind);
        EXPECT_EQ(Hud::progress().text(), QString::fromUtf8(c.text));
        EXPECT_TRUE(pager->childViewControllers().isEmpty());
        // Clears the HUD so the next case starts without one.
        Hud::progress().dismiss();
    }
}

// The first page asks for its goods as the pages are built: its spinner stays up until they come, so a
// slow reply does not read as a page without goods.
TEST_F(HightRebatesViewControllerTest, TheFirstPageKeepsItsSpinnerUntilItsFirstReply)
{
    struct Case
    {
        int type;
        QString request;
        QByteArray reply;
    };
    // The coupon reply has success as the string "1" and its rows under data.list.
    const QByteArray coupons =
        QJsonDocument(QJsonObject{{"success", "1"},
                                  {"data", QJsonObject{{"list", QJsonArray{QJsonObject{
                                                                    {"id", "c0"},
                                                                    {"goods_title", "好物"},
                                                                }}}}}})
            .toJson();
    for (const Case& c : {Case{3, kGoods, goods(2)}, Case{10, kCouponGoodsListRequest, coupons}}) {
        SCOPED_TRACE(c.type);
        server.setReply(kCates, ScriptedServer::Reply::json(categories(3)));
        // Holds the first page's goods request so the spinner can be seen while it waits.
        server.setReply(c.request, ScriptedServer::Reply::never());
        const int before = server.requestCount();
        HightRebatesViewController* pager = open(c.type);
        // Waits until this case's own first goods request arrives, counting past those of earlier
        // cases.
        ASSERT_TRUE(waitFor([&] { return requestsOf(c.request).size() > countOf(c.request, before); }));
        processEvents();
        EXPECT_EQ(pager->selectedIndex(), 0);
        EXPECT_EQ(Hud::progress().kind(), Hud::Kind::Progress) << "the first page asks with no spinner";

        // Answers the held request; the spinner must then go away.
        server.answerHeld(c.request, ScriptedServer::Reply::json(c.reply));
        EXPECT_TRUE(waitFor([] { return !Hud::progress().isVisible(); }))
            << "the spinner stays after the reply";
        nav->popToRootViewController(false);
        ASSERT_TRUE(allAnswered());
    }
}

TEST_F(HightRebatesViewControllerTest, OpeningAGoodFromAGridPostsPushNoti)
{
    server.setReply(kCates, ScriptedServer::Reply::json(categories(1)));
    server.setReply(kGoods, ScriptedServer::Reply::json(goods(2)));
    HightRebatesViewController* pager = open(0);
    auto* grid = qobject_cast<ProductCVViewController*>(pager->selectedViewController());
    // Reads selectedViewController again on each try, since the grid may not exist before the
    // categories arrive.
    ASSERT_TRUE(waitFor([&] {
        return (grid = qobject_cast<ProductCVViewController*>(pager->selectedViewController())) &&
               grid->dataArray().size() == 2;
    }));
    int posted = 0;
    QObject observer;
    NotificationCenter::defaultCenter().addObserver(&observer, ProductCVViewController::kPushNotification,
                                                    [&](const Notification&) { ++posted; });
    // The tile is tapped only once the grid is on screen.
    ASSERT_TRUE(waitFor([&] { return grid->collectionView()->isVisible(); }));
    ASSERT_TRUE(tap(grid->collectionView()->cellForItemAtIndexPath(0)));
    EXPECT_EQ(posted, 1);
    // One tap posts one notification, and toDetails reads 1.
    EXPECT_EQ(grid->toDetails(), 1);
    EXPECT_NE(nav->topViewController(), pager);
}

TEST_F(HightRebatesViewControllerTest, AsTheTabsRootItBringsTheTabBarBackFromTheFilter)
{
    server.setReply(kCates, ScriptedServer::Reply::json(categories(1)));
    server.setReply(kGoods, ScriptedServer::Reply::json(goods(2)));
    auto tabs = std::make_unique<TabBarController>();
    std::vector<std::unique_ptr<ViewController>> roots;
    roots.push_back(std::make_unique<NavigationController>(std::make_unique<HightRebatesViewController>()));
    tabs->setViewControllers(std::move(roots));
    TabBarController* shell = setRoot(std::move(tabs));
    // Two requests: the categories, then the first page's goods.
    ASSERT_TRUE(serverSees(2));

    ASSERT_TRUE(tapButton(QStringLiteral("siftButton")));
    // Opening the filter hides the tab bar; going back must show it again.
    ASSERT_TRUE(waitFor([&] { return shell->tabBar()->isHidden(); }));
    ASSERT_TRUE(tapButton(SuperViewController::backButtonName()));
    EXPECT_TRUE(waitFor([&] { return !shell->tabBar()->isHidden(); }));
}

TEST_F(HightRebatesViewControllerTest, ASidewaysSwipeOverThePageMovesToItsNeighbour)
{
    server.setReply(kCates, ScriptedServer::Reply::json(categories(3)));
    server.setReply(kGoods, ScriptedServer::Reply::json(goods(2)));
    HightRebatesViewController* pager = open(3);
    ASSERT_TRUE(waitFor([&] { return pager->childViewControllers().size() == 3; }));
    ASSERT_TRUE(gridShows(qobject_cast<ProductCVViewController*>(pager->selectedViewController()), 2));
    // All swipes run along the window's vertical middle.
    const int middle = window().height() / 2;
    struct Case
    {
        int from;
        int to;
        int dy;
        int page;
    };
    // Towards the left, the next page; towards the right, the one before; too short, too steep, or
    // past the last page: no change. The title bar's red mark follows.
    for (const Case& c :
         {Case{320, 60, 0, 1}, Case{320, 60, 20, 2}, Case{320, 60, 0, 2}, Case{300, 250, 0, 2},
          Case{200, 80, 200, 2}, Case{60, 320, 0, 1}, Case{60, 320, 0, 0}}) {
        // From page 0: 320 to 60 moves to page 1, and again with dy 20 to page 2. At the last page
        // the same swipe stays on 2, as do the short 300 to 250 and the steep 200 to 80 with dy
        // 200. Right swipes then return to 1 and 0.
        SCOPED_TRACE(QStringLiteral("%1 -> %2").arg(c.from).arg(c.to).toStdString());
        drag(QPoint(c.from, middle), QPoint(c.to, middle + c.dy));
        // Lets the scroll view settle before reading the page.
        advance(ScrollView::kDefaultSettleMs);
        EXPECT_EQ(pager->selectedIndex(), c.page);
        EXPECT_EQ(pager->titleButtons().at(c.page)->titleColor(), QColor(Qt::red));
        EXPECT_EQ(nav->topViewController(), pager) << "a swipe towards the right pages, it does not go back";
    }
    // On the first page the pages cannot move towards the right: the swipe takes the pager back.
    drag(QPoint(60, middle), QPoint(320, middle));
    // Allows time for the pop to finish before checking that the pager left the top.
    advance(1000);
    EXPECT_NE(nav->topViewController(), pager);
}

// A mostly vertical drag started on a tile moves the grid under it (here a pull that asks again); it
// never pages and opens no good.
TEST_F(HightRebatesViewControllerTest, AVerticalDragOnATileMovesTheGridAndNeverPages)
{
    server.setReply(kCates, ScriptedServer::Reply::json(categories(3)));
    server.setReply(kGoods, ScriptedServer::Reply::json(goods(2)));
    HightRebatesViewController* pager = open(3);
    ASSERT_TRUE(waitFor([&] { return pager->childViewControllers().size() == 3; }));
    auto* grid = qobject_cast<ProductCVViewController*>(pager->selectedViewController());
    ASSERT_TRUE(gridShows(grid, 2));
    ASSERT_TRUE(allAnswered());
    // The second tile of the first page, from whose centre the drag starts.
    QWidget* tile = grid->collectionView()->cellForItemAtIndexPath(1);
    ASSERT_NE(tile, nullptr);
    const QPoint from = tile->mapTo(&window(), tile->rect().center());
    // 200 pixels straight down, a pull on the grid.
    drag(from, from + QPoint(0, 200));
    ASSERT_TRUE(allAnswered());
    advance(ScrollView::kDefaultSettleMs);
    EXPECT_EQ(pager->selectedIndex(), 0);
    // The pull repeats the first page's request, cid 100, making two goods requests in all.
    EXPECT_EQ(goodsRequests().size(), 2) << "the pull asked for the first page again";
    EXPECT_EQ(goodsRequests().last().field(QStringLiteral("cid")), QStringLiteral("100"));
    EXPECT_EQ(nav->topViewController(), pager);
}

// 我的 leaves white status-bar text for its coloured head; the pager's bar is white.
TEST_F(HightRebatesViewControllerTest, ThePagerAsksForDarkStatusBarText)
{
    server.setReply(kCates, ScriptedServer::Reply::json(categories(1)));
    server.setReply(kGoods, ScriptedServer::Reply::json(goods(2)));
    // Sets light content first so the change to the default style can be seen.
    window().setStatusBarStyle(StatusBarStyle::LightContent);
    open(0);
    processEvents();
    EXPECT_EQ(window().statusBarStyle(), StatusBarStyle::Default);
    ASSERT_TRUE(allAnswered());
}
