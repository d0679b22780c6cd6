/*
 * Drives HomeViewController against a ScriptedServer that answers the getIcon, getSlides, getCates
 * and getgoods requests. SetUp points the configured base URL at the server and installs default
 * replies: six menu entries, one banner, three categories with ids 10 to 12, and ten goods. Tests
 * override single replies before open() builds the screen inside a navigation controller. Checks
 * read what was sent from server.requests() and the client's log. They read what arrived from the
 * screen's data arrays, grid and HUD. Several tests wait a fixed time on a condition that never
 * holds, so late replies can land before asserting that nothing more happened.
 */
#include "catalogue/HomeViewController.h"

#include "catalogue/ALBBDetailsViewController.h"
#include "catalogue/QJSlideButtonView.h"
#include "kit/MyWebViewController.h"
#include "kit/PagedList.h"
#include "kit/SharedScenes.h"
#include "platform/foundation/Configuration.h"
#include "platform/foundation/UserDefaults.h"
#include "platform/ui/CollectionView.h"
#include "platform/ui/Hud.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/Storyboard.h"
#include "platform/ui/ToTopButton.h"
#include "service/LoginToken.h"
#include "support/ScriptedServer.h"
#include "support/UiTest.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace {
const QString kIcon = QStringLiteral("act=api&ctrl=getIcon");
const QString kSlides = QStringLiteral("act=api&ctrl=getSlides");
const QString kCates = QStringLiteral("act=api&ctrl=getCates");
const QString kGoods = QStringLiteral("act=api&ctrl=getgoods");

// Wraps a data array as {"success":1,"data":[...]}. The second argument lets a test send another
// success value, such as 0.
QByteArray envelope(const QJsonArray& data, const QJsonValue& success = 1)
{
    return QJsonDocument(QJsonObject{{QStringLiteral("success"), success}, {QStringLiteral("data"), data}})
        .toJson(QJsonDocument::Compact);
}

QJsonArray entries(int count, const std::function<QJsonObject(int)>& make)
{
    QJsonArray list;
    for (int i = 0; i < count; ++i)
        list.append(make(i));
    return list;
}

QJsonArray menu(int count)
{
    return entries(count, [](int i) {
        // Every menu entry carries code "1", so only the count varies between replies.
        return QJsonObject{{QStringLiteral("name"), QStringLiteral("入口%1").arg(i)},
                           {QStringLiteral("UIIdentifier"), QStringLiteral("1")}};
    });
}

QJsonArray goods(int count, const QString& prefix = QStringLiteral("g"))
{
    return entries(count, [&](int i) {
        // Ids are the prefix plus the index ("g3"), and kelm_id is "55" plus the index ("553");
        // the tap test reads both back.
        return QJsonObject{{QStringLiteral("id"), QStringLiteral("%1%2").arg(prefix).arg(i)},
                           {QStringLiteral("goods_title"), QStringLiteral("好物 %1").arg(i)},
                           {QStringLiteral("shop_id"), QStringLiteral("1")},
                           {QStringLiteral("yhq_price"), QStringLiteral("0.00")},
                           {QStringLiteral("kelm_id"), QStringLiteral("55%1").arg(i)},
                           {QStringLiteral("goods_price"), QStringLiteral("9.9")}};
    });
}

QJsonArray categories(int count)
{
    return entries(count, [](int i) {
        // Category ids start at 10, so the first category is "10" and the second "11". These are
        // the cid values the goods checks expect.
        return QJsonObject{{QStringLiteral("id"), QString::number(10 + i)},
                           {QStringLiteral("category_name"), QStringLiteral("类目%1").arg(i)}};
    });
}
} // namespace

class HomeViewControllerTest : public UiTest
{
protected:
    void SetUp() override
    {
        UiTest::SetUp();
        // Must be set before any screen is built, so every request goes to the scripted server.
        Configuration::shared().set(QStringLiteral("baseUrl"), server.baseUrl());
        server.setReply(kIcon, ScriptedServer::Reply::json(envelope(menu(6))));
        const QJsonObject slide{
            {QStringLiteral("img"), QStringLiteral("http://127.0.0.1:9/b.png")},
            {QStringLiteral("url"), QString(server.baseUrl() + QStringLiteral("mod=wap&act=a&ctrl=b"))}};
        server.setReply(kSlides, ScriptedServer::Reply::json(envelope(QJsonArray{slide})));
        server.setReply(kCates, ScriptedServer::Reply::json(envelope(categories(3))));
        server.setReply(kGoods, ScriptedServer::Reply::json(envelope(goods(10))));
    }

    HomeViewController* open()
    {
        auto home = std::make_unique<HomeViewController>();
        HomeViewController* screen = home.get();
        nav = setRoot(std::make_unique<NavigationController>(std::move(home)));
        return screen;
    }

    // Keeps the server's arrival order for one request string. Tests count these to know how many
    // of a kind were sent.
    QList<ScriptedServer::Request> requestsOf(const QString& requestString) const
    {
        QList<ScriptedServer::Request> found;
        for (const ScriptedServer::Request& request : server.requests()) {
            if (request.requestString == requestString)
                found.append(request);
        }
        return found;
    }

    // The request strings in the order the client sent them.
    QStringList sentOrder() const
    {
        QStringList order;
        // This is the order the client logged, which does not depend on when the server received
        // each request.
        for (const QString& line : logLines()) {
            if (!line.startsWith(QStringLiteral("url = ")))
                continue;
            // A line without '?' gives -1, and mid(0) then keeps the whole line.
            const qsizetype query = line.indexOf(QLatin1Char('?'));
            order.append(line.mid(query + 1));
        }
        return order;
    }

    bool goodsShown(HomeViewController* home, int count)
    {
        // Model and grid must agree: the data array is waited for first, then the grid's item
        // count is checked once.
        return waitFor([&] { return home->dataArray().size() == count; }) &&
               home->collectionView()->numberOfItemsInSection() == count;
    }

    ScriptedServer server;
    NavigationController* nav = nullptr;
};

TEST_F(HomeViewControllerTest, HeaderHeightFollowsTheStoredPieceHeights)
{
    struct Case
    {
        QVariant menuHeight;
        QVariant findGoodsHeight;
        int header;
    };
    // The cases fit header = rounded menu height + rounded find-goods height + 232, with strings
    // read as numbers. Defaults: 90 + 390 + 232 = 712. "90" and "270.4": 90 + 270 + 232 = 592.
    // "180.6" and 120: 181 + 120 + 232 = 533.
    const Case cases[] = {
        {{}, {}, 712},
        {180, 390, 802},
        {QStringLiteral("90"), QStringLiteral("270.4"), 592},
        {QStringLiteral("180.6"), 120, 533},
    };
    for (const Case& c : cases) {
        UserDefaults& defaults = UserDefaults::standardUserDefaults();
        // Both keys are removed first so a value from the previous case cannot leak into a case
        // that leaves it unset.
        defaults.removeObjectForKey(QStringLiteral("height"));
        defaults.removeObjectForKey(QStringLiteral("FindGoods"));
        if (c.menuHeight.isValid())
            defaults.setObject(c.menuHeight, QStringLiteral("height"));
        if (c.findGoodsHeight.isValid())
            defaults.setObject(c.findGoodsHeight, QStringLiteral("FindGoods"));
        EXPECT_EQ(HomeViewController::collectHeaderHeight(
                      HomeViewController::storedHeight(QStringLiteral("height"), 90),
                      HomeViewController::storedHeight(QStringLiteral("FindGoods"), 390)),
                  c.header)
            << c.menuHeight.toString().toStdString() << " " << c.findGoodsHeight.toString().toStdString();
    }
}

TEST_F(HomeViewControllerTest, ToTopThresholdGrowsWithTheMenu)
{
    struct Case
    {
        ScriptedServer::Reply reply;
        int addHeight;
    };
    // Six entries give 480 and five give 390. An empty list, a success of 0 and an HTTP 500 all
    // leave addHeight at 0. The header stays 712 in every case, so the menu reply moves only the
    // to-top threshold.
    const Case cases[] = {
        {ScriptedServer::Reply::json(envelope(menu(6))), 480},
        {ScriptedServer::Reply::json(envelope(menu(5))), 390},
        {ScriptedServer::Reply::json(envelope(menu(0))), 0},
        {ScriptedServer::Reply::json(envelope(menu(6), 0)), 0},
        {ScriptedServer::Reply::with("text/plain", "down", 500), 0},
    };
    for (const Case& c : cases) {
        server.setReply(kIcon, c.reply);
        const qsizetype menusBefore = requestsOf(kIcon).size();
        HomeViewController* home = open();
        // open() sends the icon request twice (see the order test), so the wait is for two more
        // than before this case.
        ASSERT_TRUE(waitFor([&] { return requestsOf(kIcon).size() == menusBefore + 2; }));
        ASSERT_TRUE(goodsShown(home, 10));
        // Waits 100 ms on a condition that never holds, letting the second menu reply land before
        // addHeight is read.
        waitFor([] { return false; }, 100);
        EXPECT_EQ(home->addHeight(), c.addHeight) << c.reply.body.toStdString();
        EXPECT_EQ(home->collectHeaderViewH(), 712);
    }
}

TEST_F(HomeViewControllerTest, OpeningSendsTheRequestsInOrderAndFillsTheGrid)
{
    HomeViewController* home = open();
    ASSERT_TRUE(goodsShown(home, 10));
    const QStringList order = sentOrder();
    ASSERT_GE(order.size(), 6);
    // Icons and categories go out twice each, and the goods request follows the second category
    // request.
    EXPECT_EQ(order.mid(0, 6), (QStringList{kIcon, kSlides, kCates, kIcon, kCates, kGoods}));

    const ScriptedServer::Request categoryRequest = requestsOf(kCates).first();
    EXPECT_EQ(categoryRequest.field(QStringLiteral("type")), QStringLiteral("3"));
    const ScriptedServer::Request goodsRequest = requestsOf(kGoods).first();
    // The goods query asks for the first category (cid 10), page 1, and sends an empty token when
    // none is stored. sign is checked only for presence.
    for (const auto& [key, value] :
         {std::pair{"sort", "1"}, {"type", "1"}, {"p", "1"}, {"cid", "10"}, {"token", ""}})
        EXPECT_EQ(goodsRequest.field(QString::fromLatin1(key)), QString::fromLatin1(value)) << key;
    EXPECT_TRUE(goodsRequest.hasField(QStringLiteral("sign")));

    // The banner and a page of goods make the first load complete.
    EXPECT_EQ(home->requestCount(), 2);
    EXPECT_FALSE(Hud::progress().isVisible());
    // The header is taller than the grid's frame: the tiles show once it scrolls away.
    EXPECT_TRUE(home->collectionView()->visibleCells().isEmpty());
    home->collectionView()->setContentOffset(QPoint(0, home->collectHeaderViewH()));
    // Once the offset reaches the header's height, six tiles fit in the grid's frame.
    EXPECT_EQ(home->collectionView()->visibleCells().size(), 6);
}

TEST_F(HomeViewControllerTest, ACategoryReplyWithoutCategoriesAsksForNoGoods)
{
    // An empty category list leaves no cid to ask goods for.
    server.setReply(kCates, ScriptedServer::Reply::json(envelope({})));
    open();
    ASSERT_TRUE(waitFor([&] { return requestsOf(kCates).size() == 2; }));
    ASSERT_TRUE(waitFor([] { return Hud::progress().kind() == Hud::Kind::Error; }));
    EXPECT_EQ(Hud::progress().text(), QStringLiteral("没有更多数据了"));
    // A fixed wait, so any goods request that did follow would have arrived before the emptiness
    // check.
    waitFor([] { return false; }, 100);
    EXPECT_TRUE(requestsOf(kGoods).isEmpty());
}

TEST_F(HomeViewControllerTest, AGoodsReplyForAnEarlierCategoryIsDropped)
{
    // The first goods request is held unanswered, so its reply can be released after a newer one.
    server.setReply(kGoods, ScriptedServer::Reply::never());
    HomeViewController* home = open();
    ASSERT_TRUE(waitFor([&] { return requestsOf(kGoods).size() == 1 && home->titleBar(); }));

    server.setReply(kGoods, ScriptedServer::Reply::json(envelope(goods(4, QStringLiteral("second")))));
    // Scrolled past the header so the title bar is on screen and can be tapped.
    home->collectionView()->setContentOffset(QPoint(0, 800));
    ASSERT_TRUE(tap(home->titleBar()->button(1)));
    ASSERT_TRUE(goodsShown(home, 4));
    EXPECT_EQ(requestsOf(kGoods).last().field(QStringLiteral("cid")), QStringLiteral("11"));

    // Releases the held reply for cid 10 only after cid 11's goods are shown. The grid must keep
    // the four "second" goods and category 11.
    server.answerHeld(kGoods, ScriptedServer::Reply::json(envelope(goods(10, QStringLiteral("first")))));
    waitFor([] { return false; }, 200);
    ASSERT_EQ(home->dataArray().size(), 4);
    EXPECT_EQ(home->dataArray().first().id, QStringLiteral("second0"));
    EXPECT_EQ(home->categoryId(), QStringLiteral("11"));
}

TEST_F(HomeViewControllerTest, AnEmptyFirstPageOfACategoryEmptiesTheGrid)
{
    HomeViewController* home = open();
    ASSERT_TRUE(goodsShown(home, 10));
    server.setReply(kGoods, ScriptedServer::Reply::json(envelope({})));
    home->collectionView()->setContentOffset(QPoint(0, 800));
    ASSERT_TRUE(tap(home->titleBar()->button(2)));
    // An empty first page clears the ten goods already shown rather than keeping them.
    ASSERT_TRUE(goodsShown(home, 0));
    EXPECT_EQ(Hud::progress().text(), QStringLiteral("很抱歉，没有找到该类产品~"));
}

TEST_F(HomeViewControllerTest, TheTitleBarAndTheToTopButtonFollowTheScrolling)
{
    server.setReply(kGoods, ScriptedServer::Reply::json(envelope(goods(60))));
    HomeViewController* home = open();
    ASSERT_TRUE(goodsShown(home, 60));
    CollectionView* grid = home->collectionView();
    ToTopButton* toTop = home->toTopImage();
    ASSERT_NE(toTop, nullptr);
    // kToTopDistance is added to addHeight, so a larger menu pushes the button's threshold further
    // down.
    const int threshold = home->addHeight() + HomeViewController::kToTopDistance;

    struct Step
    {
        bool dragStarts;
        int y;
        bool titleShown;
        bool toTopShown;
    };
    // The steps must run in order, because direction is judged from the previous step's offset.
    // Between 0 and the threshold, the button keeps whatever the previous step left. 713 is one
    // past the 712 header.
    const Step steps[] = {
        {true, 200, false, false},             // still in the header
        {false, 713, true, false},             // past the header: the bar shows
        {false, threshold + 400, true, false}, // going down hides the button
        {true, threshold + 200, true, true},   // going back up shows it
        {false, 100, false, true},             // above the threshold it keeps its state
        {false, 0, false, false},              // back at the very top
    };
    for (const Step& step : steps) {
        if (step.dragStarts)
            Q_EMIT grid->willBeginDragging();
        grid->setContentOffset(QPoint(0, step.y));
        EXPECT_EQ(home->titleBar()->isVisible(), step.titleShown) << step.y;
        EXPECT_EQ(toTop->isVisible(), step.toTopShown) << step.y;
    }
}

// A header taller than the usual one (a two-row menu) must not leave the chosen category's bar
// scrolled away.
TEST_F(HomeViewControllerTest, ChoosingACategoryKeepsItsTitleBarAtTheTopOfTheGrid)
{
    // A stored menu height of 180 makes the header 180 + 390 + 232 = 802.
    UserDefaults::standardUserDefaults().setObject(180, QStringLiteral("height"));
    HomeViewController* home = open();
    ASSERT_EQ(home->collectHeaderViewH(), 802);
    ASSERT_TRUE(goodsShown(home, 10));
    CollectionView* grid = home->collectionView();
    grid->setContentOffset(QPoint(0, 1200));
    ASSERT_TRUE(home->titleBar()->isVisible());

    server.setReply(kGoods, ScriptedServer::Reply::json(envelope(goods(10, QStringLiteral("second")))));
    ASSERT_TRUE(tap(home->titleBar()->button(1)));
    ASSERT_TRUE(waitFor([&] { return home->dataArray().first().id == QStringLiteral("second0"); }));
    // Lets the grid's scroll animation finish before any position is read.
    advance(grid->settleDurationMs());

    EXPECT_GT(grid->contentOffset().y(), home->collectHeaderViewH()) << "the goods, not the header";
    EXPECT_TRUE(home->titleBar()->isVisible());
    // The bar must sit exactly on the grid's top edge, not scrolled partly out.
    EXPECT_EQ(home->titleBar()->mapTo(home->view(), QPoint()).y(), grid->geometry().top());
    EXPECT_TRUE(tap(home->titleBar()->button(2))) << "in view to choose the next one";
}

TEST_F(HomeViewControllerTest, MessagesNeedATokenThatIsNotEmpty)
{
    // The message-centre scene is registered with a plain screen so the push has something to
    // create.
    Storyboard::registerScene(SharedScenes::kCodeStoryboard, SharedScenes::kMsgCenterScene,
                              [] { return std::make_unique<SuperViewController>(); });
    // An empty token is refused with the prompt and no push. A single space is accepted below, so
    // only exact emptiness blocks.
    LoginToken::store(QString());
    open();
    ASSERT_TRUE(tapButton(QStringLiteral("messagesButton")));
    EXPECT_EQ(Hud::progress().text(), QStringLiteral("请先登录~"));
    EXPECT_EQ(nav->viewControllers().size(), 1);

    LoginToken::store(QStringLiteral(" "));
    ASSERT_TRUE(tapButton(QStringLiteral("messagesButton")));
    EXPECT_EQ(nav->viewControllers().size(), 2);
    EXPECT_TRUE(nav->topViewController()->hidesBottomBarWhenPushed());
}

TEST_F(HomeViewControllerTest, TapsOpenTheBannerPageAndTheGood)
{
    HomeViewController* home = open();
    ASSERT_TRUE(goodsShown(home, 10));
    ASSERT_TRUE(waitFor([&] { return home->BannerDataArray().size() == 1; }));

    // Banner 0's url is built on the server's base URL, so the page is checked only by the end of
    // its address.
    home->cycleScrollViewDidSelectItemAtIndex(0);
    // The page shows its address through the trade SDK, which pushes its own screen on top.
    ASSERT_GE(nav->viewControllers().size(), 2);
    // Checked at index 1 rather than at the top, since another screen may be pushed above it.
    auto* page = qobject_cast<MyWebViewController*>(nav->viewControllers().at(1));
    ASSERT_NE(page, nullptr) << nav->viewControllers().at(1)->metaObject()->className();
    EXPECT_TRUE(page->openUrl().endsWith(QStringLiteral("mod=wap&act=a&ctrl=b")));
    nav->popToRootViewController(false);

    // Item 3 is the fourth good, with id "g3" and kelm_id "553".
    home->collectionViewDidSelectItemAtIndexPath(home->collectionView(), 3);
    auto* buy = qobject_cast<ALBBDetailsViewController*>(nav->topViewController());
    ASSERT_NE(buy, nullptr);
    EXPECT_EQ(buy->goodsId(), QStringLiteral("g3"));
    EXPECT_EQ(buy->kelmId(), QStringLiteral("553"));
}
