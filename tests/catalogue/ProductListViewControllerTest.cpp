/*
 * Tests ProductListViewController pushed by open() onto the GoodsScreenTest navigation stack,
 * against a ScriptedServer that answers the getgoods request with page(). Helpers read the list
 * requests back (lists, lastField) and wait until they are answered (listsArrive). Tests tap the
 * head bar's sort buttons, the 筛选 panel, the row/grid toggle and the search field, then check the
 * fields sent, which sort button carries kAccent, when a footer is offered, and the navigation bar
 * left to other screens. SetUp stores token tok-9 and a ten-row default reply, and TearDown
 * answers any list request still held with an empty page.
 */
#include "catalogue/ProductListViewController.h"

#include "GoodsScreenTest.h"
#include "catalogue/KLAPIProductsTool.h"
#include "catalogue/KLProductDetailController.h"
#include "catalogue/ProductSiftPanel.h"
#include "catalogue/SearchViewController.h"
#include "platform/foundation/NotificationCenter.h"
#include "platform/ui/Button.h"
#include "platform/ui/Hud.h"
#include "platform/ui/NavigationBar.h"
#include "platform/ui/RefreshFooter.h"
#include "service/LoginToken.h"
#include "support/ScriptedServer.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLineEdit>
#include <QTest>

namespace {
using Reply = ScriptedServer::Reply;

const QString kList = QStringLiteral("act=atbapi&ctrl=getgoods");
// The title colour that marks the selected sort or filter button.
const QColor kAccent(244, 62, 121);

// A page of `count` goods titled `prefix` 1, 2, ...; success as the Taobao search sends it, a text.
QByteArray page(int count, const QString& prefix = QStringLiteral("好物"))
{
    // Ids run from 1 to count with open_iid iid1, iid2 and so on; a count of 0 gives an empty data
    // array.
    QJsonArray rows;
    for (int i = 1; i <= count; ++i) {
        rows.append(QJsonObject{{QStringLiteral("id"), QString::number(i)},
                                {QStringLiteral("open_iid"), QStringLiteral("iid%1").arg(i)},
                                {QStringLiteral("goods_title"), QString(prefix + QString::number(i))},
                                {QStringLiteral("goods_price"), QStringLiteral("39.9")},
                                {QStringLiteral("fcommission"), QStringLiteral("1.5")},
                                {QStringLiteral("goods_sales"), QStringLiteral("120")},
                                {QStringLiteral("shop_type"), QStringLiteral("淘宝")}});
    }
    return QJsonDocument(
               QJsonObject{{QStringLiteral("success"), QStringLiteral("1")}, {QStringLiteral("data"), rows}})
        .toJson(QJsonDocument::Compact);
}
} // namespace

// The product list pushed onto a navigation stack, against a scripted Taobao search.
class ProductListViewControllerTest : public GoodsScreenTest
{
protected:
    void SetUp() override
    {
        GoodsScreenTest::SetUp();
        LoginToken::store(QStringLiteral("tok-9"));
        // Ten rows by default, enough for the list to offer a next page.
        server.setReply(kList, Reply::json(page(10)));
    }

    void TearDown() override
    {
        // Releases a request a test left held with Reply::never, so no reply arrives after
        // teardown.
        server.answerHeld(kList, Reply::json(page(0)));
        GoodsScreenTest::TearDown();
    }

    // The keyword, category and type are set before the push, so the first request already carries
    // them. The returned pointer is owned by the navigation stack.
    ProductListViewController* open(const QString& keyword, const QString& category = {}, int type = 0)
    {
        auto made = std::make_unique<ProductListViewController>();
        made->setSearchTitle(keyword);
        made->setCategoryID(category);
        made->setType(type);
        ProductListViewController* screen = made.get();
        nav->pushViewController(std::move(made), false);
        processEvents();
        return screen;
    }

    QList<ScriptedServer::Request> lists() const { return requestsOf(kList); }
    // The count includes every list request since the test began, and the method also waits until
    // no reply is in flight.
    bool listsArrive(int count) const
    {
        return waitFor([&] { return lists().size() >= count; }) &&
               waitFor([] { return HttpClient::sharedManager().findChildren<QNetworkReply*>().isEmpty(); });
    }
    QString lastField(const QString& name) const { return lists().last().field(name); }
    bool showsTitle(const QString& title) const { return shows(title); }
    // Returns false when no button with that title exists; otherwise the button counts as selected
    // only when its title colour is kAccent.
    bool showsSelected(const QString& sortTitle) const
    {
        auto* button = qobject_cast<Button*>(findButton(sortTitle));
        return button && button->titleColor() == kAccent;
    }
};

TEST_F(ProductListViewControllerTest, ALatePageTwoNeverJoinsTheListOfANewSort)
{
    open(QStringLiteral("连衣裙"));
    ASSERT_TRUE(listsArrive(1));
    auto* footer = window().findChild<RefreshFooter*>();
    ASSERT_NE(footer, nullptr) << "a page of 10 rows offers the next";

    // Page 2 is held so that it can come back after the sort has changed.
    server.setReply(kList, Reply::never());
    footer->beginRefreshing();
    ASSERT_TRUE(waitFor([&] { return lists().size() == 2; }));
    EXPECT_EQ(lastField(QStringLiteral("page_no")), QStringLiteral("2"));

    server.setReply(kList, Reply::json(page(3, QStringLiteral("人气货"))));
    // The new sort's first page is answered at once with 人气货 rows.
    ASSERT_TRUE(tapButton(QStringLiteral("人气")));
    ASSERT_TRUE(waitFor([&] { return showsTitle(QStringLiteral("人气货1")); }));

    // The late page 2 is released now; its 旧货 rows must not be added to the new sort's list.
    server.answerHeld(kList, Reply::json(page(10, QStringLiteral("旧货"))));
    // Three requests: page 1, the held page 2, and the 人气 page.
    ASSERT_TRUE(listsArrive(3));
    processEvents();
    EXPECT_TRUE(showsTitle(QStringLiteral("人气货3")));
    EXPECT_FALSE(showsTitle(QStringLiteral("旧货1")));
    EXPECT_TRUE(showsSelected(QStringLiteral("人气")));
}

TEST_F(ProductListViewControllerTest, ANewKeywordFromTheSearchScreenIsSentWithTheSortTheHeadBarShows)
{
    ProductListViewController* screen = open(QStringLiteral("连衣裙"));
    ASSERT_TRUE(listsArrive(1));
    ASSERT_TRUE(tapButton(QStringLiteral("人气")));
    ASSERT_TRUE(listsArrive(2));
    // The first tap on 人气 sends sort code 6.
    EXPECT_EQ(lastField(QStringLiteral("sort")), QStringLiteral("6"));

    // A keyword sent by the search screen starts a new search from page 1 with 综合 (sort 1),
    // whatever sort was selected.
    NotificationCenter::defaultCenter().postNotificationName(
        ProductListViewController::kKeywordNotification,
        {{QStringLiteral("keyword"), QStringLiteral("T恤")}});
    ASSERT_TRUE(listsArrive(3));
    // As with 女装 包 below, the keyword field is the category, a space and the keyword, so with no
    // category it starts with a space.
    EXPECT_EQ(lastField(QStringLiteral("keyword")), QStringLiteral(" T恤"));
    EXPECT_EQ(lastField(QStringLiteral("page_no")), QStringLiteral("1"));
    EXPECT_EQ(lastField(QStringLiteral("sort")), QStringLiteral("1"));
    EXPECT_TRUE(showsSelected(QStringLiteral("综合")));
    EXPECT_FALSE(showsSelected(QStringLiteral("人气")));
    EXPECT_EQ(screen->searchTitle(), QStringLiteral("T恤"));
}

TEST_F(ProductListViewControllerTest, SortTapsSendTheServicesCodes)
{
    open(QStringLiteral("鞋"));
    ASSERT_TRUE(listsArrive(1));
    EXPECT_EQ(lastField(QStringLiteral("sort")), QStringLiteral("1"));
    struct Case
    {
        const char* tap;
        const char* sort;
    };
    // Counts list requests so far, the first page included, so each tap must add exactly one.
    int sent = 1;
    // Tapping the selected sort again switches between its two codes (6 and 7 for 人气, 4 and 5 for
    // 返利), and tapping another sort starts it at its first code.
    for (const Case& c : {Case{"人气", "6"}, Case{"人气", "7"}, Case{"人气", "6"}, Case{"返利", "4"},
                          Case{"返利", "5"}, Case{"人气", "6"}, Case{"综合", "1"}, Case{"返利", "4"}}) {
        SCOPED_TRACE(c.tap);
        ASSERT_TRUE(tapButton(QString::fromUtf8(c.tap)));
        ASSERT_TRUE(listsArrive(++sent));
        EXPECT_EQ(lastField(QStringLiteral("sort")), QString::fromUtf8(c.sort));
        EXPECT_EQ(lastField(QStringLiteral("page_no")), QStringLiteral("1"));
        EXPECT_TRUE(showsSelected(QString::fromUtf8(c.tap)));
    }
}

TEST_F(ProductListViewControllerTest, TheFilterSendsItsRangeAndTmallOnlyWithDone)
{
    struct Case
    {
        const char* min;
        const char* max;
        bool tmall;
        const char* start;
        const char* end;
        const char* mall;
    };
    // An empty minimum is sent as 0 and an empty maximum as empty; a maximum of 0 is also sent
    // empty. mall_item is sent as the text true or false.
    for (const Case& c : {Case{"", "", false, "0", "", "false"}, Case{"10", "0", true, "10", "", "true"},
                          Case{"5", "200", false, "5", "200", "false"}}) {
        SCOPED_TRACE(c.min);
        // Requests add up across iterations, because each one opens a new screen.
        const int before = static_cast<int>(lists().size());
        open(QStringLiteral("包"), QStringLiteral("女装"));
        ASSERT_TRUE(listsArrive(before + 1));
        ASSERT_TRUE(tapButton(QStringLiteral("筛选")));
        auto* minPrice = window().findChild<QLineEdit*>(QStringLiteral("minPrice"));
        auto* maxPrice = window().findChild<QLineEdit*>(QStringLiteral("maxPrice"));
        ASSERT_TRUE(minPrice && minPrice->isVisible());
        minPrice->setText(QString::fromUtf8(c.min));
        maxPrice->setText(QString::fromUtf8(c.max));
        if (c.tmall) {
            ASSERT_TRUE(tapButton(QStringLiteral("仅看天猫")));
        }
        // Typing and toggling 仅看天猫 send nothing; only 完成 starts a request.
        EXPECT_TRUE(serverStillSees(server.requestCount())) << "nothing is sent before 完成";
        ASSERT_TRUE(tapButton(QStringLiteral("完成")));
        ASSERT_TRUE(listsArrive(before + 2));
        EXPECT_EQ(lastField(QStringLiteral("start_price")), QString::fromUtf8(c.start));
        EXPECT_EQ(lastField(QStringLiteral("end_price")), QString::fromUtf8(c.end));
        EXPECT_EQ(lastField(QStringLiteral("mall_item")), QString::fromUtf8(c.mall));
        EXPECT_EQ(lastField(QStringLiteral("keyword")), QStringLiteral("女装 包"));
        EXPECT_EQ(lastField(QStringLiteral("page_size")), QStringLiteral("20"));
        EXPECT_EQ(lastField(QStringLiteral("token")), QStringLiteral("tok-9"));
        // Lets the panel finish sliding before checking that it is closed.
        advance(ProductSiftPanel::kSlideMs);
        EXPECT_FALSE(minPrice->isVisible()) << "完成 closes the panel";
        // Pops this iteration's screen so the next one opens on a fresh list.
        nav->popViewController(false);
        processEvents();
    }
}

// Typed as a user types them, prices keep their point and count by their whole yuan, as in the
// pager's filter: 12.5 asks from 12, never from 125.
TEST_F(ProductListViewControllerTest, TypedPricesShowAsTypedAndCountByTheirWholeYuan)
{
    struct Case
    {
        const char* min;
        const char* max;
        const char* start;
        const char* end;
    };
    // 12.5 sends 12, 99.99 sends 99, 0.5 sends 0, and 8. sends 8: the fraction is dropped rather
    // than the point.
    for (const Case& c : {Case{"12.5", "99.99", "12", "99"}, Case{"0.5", "8.", "0", "8"}}) {
        SCOPED_TRACE(c.min);
        const int before = static_cast<int>(lists().size());
        open(QStringLiteral("包"));
        ASSERT_TRUE(listsArrive(before + 1));
        ASSERT_TRUE(tapButton(QStringLiteral("筛选")));
        auto* minPrice = window().findChild<QLineEdit*>(QStringLiteral("minPrice"));
        auto* maxPrice = window().findChild<QLineEdit*>(QStringLiteral("maxPrice"));
        ASSERT_TRUE(minPrice && maxPrice);
        // Types key by key, so any input filter on the fields takes part, unlike setText.
        QTest::keyClicks(minPrice, QString::fromUtf8(c.min));
        QTest::keyClicks(maxPrice, QString::fromUtf8(c.max));
        EXPECT_EQ(minPrice->text(), QString::fromUtf8(c.min));
        EXPECT_EQ(maxPrice->text(), QString::fromUtf8(c.max));
        ASSERT_TRUE(tapButton(QStringLiteral("完成")));
        ASSERT_TRUE(listsArrive(before + 2));
        EXPECT_EQ(lastField(QStringLiteral("start_price")), QString::fromUtf8(c.start));
        EXPECT_EQ(lastField(QStringLiteral("end_price")), QString::fromUtf8(c.end));
        nav->popViewController(false);
        processEvents();
    }
}

TEST_F(ProductListViewControllerTest, EachPageDecidesTheFooterWithTenRowsAsTheThreshold)
{
    struct Case
    {
        int first;
        bool footer;
    };
    // 20 and 10 rows offer a footer and 9 do not, so a full page of ten is enough.
    for (const Case& c : {Case{20, true}, Case{10, true}, Case{9, false}}) {
        SCOPED_TRACE(c.first);
        server.setReply(kList, Reply::json(page(c.first)));
        ProductListViewController* screen = open(QStringLiteral("杯"));
        ASSERT_TRUE(waitFor([&] { return showsTitle(QStringLiteral("好物1")); }));
        auto* footer = screen->view()->findChild<RefreshFooter*>();
        EXPECT_EQ(footer != nullptr, c.footer);
        nav->popViewController(false);
        processEvents();
    }
    // An empty first page shows kNotFoundText as a progress HUD.
    server.setReply(kList, Reply::json(page(0)));
    open(QStringLiteral("没有的"));
    ASSERT_TRUE(waitFor([] { return Hud::progress().text() == ProductListViewController::kNotFoundText; }));
}

TEST_F(ProductListViewControllerTest, TheRowGridButtonSwitchesFormsWithoutARequest)
{
    ProductListViewController* screen = open(QStringLiteral("杯"));
    ASSERT_TRUE(waitFor([&] { return showsTitle(QStringLiteral("好物1")); }));
    EXPECT_FALSE(screen->showsRows()) << "the grid comes first";
    EXPECT_NE(window().findChild<QWidget*>(QStringLiteral("ProductCollectionViewCell")), nullptr);
    const int sent = server.requestCount();
    // Three taps take the grid to rows, back to the grid, and to rows again; each keeps the goods
    // already loaded.
    for (bool rows : {true, false, true}) {
        ASSERT_TRUE(tap(findVisible(QStringLiteral("toggleViewBtn"))));
        processEvents();
        EXPECT_EQ(screen->showsRows(), rows);
        EXPECT_EQ(findVisible(QStringLiteral("ProductCell")) != nullptr, rows);
        EXPECT_EQ(findVisible(QStringLiteral("ProductCollectionViewCell")) != nullptr, !rows);
        EXPECT_TRUE(showsTitle(QStringLiteral("好物1")));
    }
    // No request was sent while switching forms.
    EXPECT_TRUE(serverStillSees(sent));
}

// The sort the goods are in stays marked in rows as in the grid; only the filter panel closes.
TEST_F(ProductListViewControllerTest, TheSelectedSortKeepsItsColourInBothForms)
{
    ProductListViewController* screen = open(QStringLiteral("杯"));
    ASSERT_TRUE(listsArrive(1));
    for (const QString& sort : {QStringLiteral("综合"), QStringLiteral("人气")}) {
        SCOPED_TRACE(sort.toStdString());
        // 综合 is selected on opening, so only 人气 needs a tap, which makes the second list request.
        if (!showsSelected(sort)) {
            ASSERT_TRUE(tapButton(sort));
            ASSERT_TRUE(listsArrive(2));
        }
        // Two toggles bring the list back to the form it started in.
        for (int toggle = 0; toggle < 2; ++toggle) {
            ASSERT_TRUE(tap(findVisible(QStringLiteral("toggleViewBtn"))));
            processEvents();
            EXPECT_TRUE(showsSelected(sort));
        }
    }

    // Opens the filter panel; switching forms must then close it once the slide ends.
    ASSERT_TRUE(tapButton(QStringLiteral("筛选")));
    ASSERT_TRUE(tap(findVisible(QStringLiteral("toggleViewBtn"))));
    advance(ProductSiftPanel::kSlideMs);
    EXPECT_FALSE(showsSelected(QStringLiteral("筛选")));
    EXPECT_FALSE(screen->sortView()->isVisible());
}

TEST_F(ProductListViewControllerTest, TheSearchFieldGoesBackToTheSearchScreenOrOpensOne)
{
    struct Case
    {
        int type;
        int stackAfter;
    };
    // A list opened with type 1 goes back to the search screen under it, leaving only the root;
    // type 0 pushes a new SearchViewController on top, making a stack of three.
    for (const Case& c : {Case{1, 1}, Case{0, 3}}) {
        SCOPED_TRACE(c.type);
        open(QStringLiteral("杯"), {}, c.type);
        ASSERT_TRUE(listsArrive(static_cast<int>(lists().size())));
        ASSERT_TRUE(tap(findVisible(QStringLiteral("searchField"))));
        processEvents();
        EXPECT_EQ(nav->viewControllers().size(), c.stackAfter);
        if (c.stackAfter == 3) {
            EXPECT_NE(qobject_cast<SearchViewController*>(nav->topViewController()), nullptr);
        }
        nav->popToRootViewController(false);
        processEvents();
    }
}

TEST_F(ProductListViewControllerTest, AGoodIsNamedByItsItemIdNotItsServiceId)
{
    // The open_iid is blank, so the good has no item id even though its id is 5.
    server.setReply(
        kList, Reply::json(R"({"success":1,"data":[{"id":"5","open_iid":"  ","goods_title":"无号货"}]})"));
    open(QStringLiteral("杯"));
    ASSERT_TRUE(waitFor([&] { return showsTitle(QStringLiteral("无号货")); }));
    ASSERT_TRUE(tap(findVisible(QStringLiteral("无号货"))));
    processEvents();
    EXPECT_EQ(Hud::progress().text(), QStringLiteral("您访问的商品不存在~"));
    // Nothing is pushed: the stack stays the root and the list.
    EXPECT_EQ(nav->viewControllers().size(), 2);
}

TEST_F(ProductListViewControllerTest, SiftTappedTwiceSlidesThePanelInAndOutWithoutARequest)
{
    ProductListViewController* screen = open(QStringLiteral("杯"));
    ASSERT_TRUE(listsArrive(1));
    ProductSiftPanel* panel = screen->sortView();
    // The panel is shown kSlide lower than where it rests hidden.
    const int shownTop = panel->y() + ProductSiftPanel::kSlide;
    ASSERT_TRUE(tapButton(QStringLiteral("筛选")));
    EXPECT_TRUE(panel->isVisible());
    EXPECT_TRUE(showsSelected(QStringLiteral("筛选")));
    EXPECT_FALSE(showsSelected(QStringLiteral("综合")));
    advance(ProductSiftPanel::kSlideMs);
    EXPECT_EQ(panel->y(), shownTop);

    ASSERT_TRUE(tapButton(QStringLiteral("筛选")));
    // The second tap starts the slide back, so the panel stays visible until kSlideMs have passed.
    EXPECT_TRUE(panel->isVisible()) << "still sliding up";
    advance(ProductSiftPanel::kSlideMs);
    EXPECT_FALSE(panel->isVisible());
    for (const QString& title :
         {QStringLiteral("综合"), QStringLiteral("人气"), QStringLiteral("返利"), QStringLiteral("筛选")})
        EXPECT_FALSE(showsSelected(title)) << title.toStdString();
    // Only the opening request was sent.
    EXPECT_TRUE(serverStillSees(1));
}

// The head bar stands in for the navigation bar; whatever look a screen gave the bar, a screen opened
// over the list finds the plain white one and dark status-bar text, and the screen under it its own.
TEST_F(ProductListViewControllerTest, LeavingRestoresThePlainNavigationBarOrTheOneBelow)
{
    // popped goes back from the list to the root; covered pushes a plain ViewController over the
    // list.
    for (const bool popped : {false, true}) {
        SCOPED_TRACE(popped ? "popped" : "covered");
        NavigationBar* bar = nav->navigationBar();
        QPixmap red(4, 4);
        red.fill(Qt::red);
        bar->setBackgroundImage(red);
        bar->setShadowImage(red);
        bar->setBarTintColor(Qt::red);
        bar->setTranslucent(true);
        window().setStatusBarStyle(StatusBarStyle::LightContent);
        ProductListViewController* screen = open(QStringLiteral("杯"));
        // In the second iteration the count includes the first iteration's request.
        ASSERT_TRUE(listsArrive(1 + (popped ? 1 : 0)));
        if (popped)
            nav->popViewController(false);
        else
            nav->pushViewController(std::make_unique<ViewController>(), false);
        processEvents();
        EXPECT_NE(nav->topViewController(), screen);
        EXPECT_FALSE(nav->isNavigationBarHidden());
        // The base screen below sets all but the background picture as it appears; that stays its own.
        const NavigationBar* shown = nav->navigationBar();
        // Popped, the root keeps the red picture it was given; covered, the new screen finds no
        // background picture.
        EXPECT_EQ(shown->backgroundImage().cacheKey(), popped ? red.cacheKey() : QPixmap().cacheKey());
        EXPECT_TRUE(shown->shadowImage().isNull());
        EXPECT_EQ(shown->barTintColor(), QColor(Qt::white));
        EXPECT_FALSE(shown->isTranslucent());
        EXPECT_EQ(window().statusBarStyle(), StatusBarStyle::Default);
        nav->popToRootViewController(false);
        processEvents();
    }
}

// The detail page has the bar the list hid: its title and the way back.
TEST_F(ProductListViewControllerTest, AGoodsDetailOpenedFromTheListHasItsTitleAndBackButton)
{
    // The detail page's request is answered from a recorded reply in the test data.
    QFile detailReply(QStringLiteral(REBATE_TEST_DATA "/goods_detail.json"));
    ASSERT_TRUE(detailReply.open(QIODevice::ReadOnly));
    server.setReply(QString(kGoodsDetailRequest), Reply::json(detailReply.readAll()));
    ProductListViewController* screen = open(QStringLiteral("杯"));
    ASSERT_TRUE(listsArrive(1));
    // The list hides the navigation bar, since its head bar takes that place.
    EXPECT_TRUE(nav->isNavigationBarHidden());
    auto detail = std::make_unique<KLProductDetailController>();
    detail->setGid(QStringLiteral("10231"));
    nav->pushViewController(std::move(detail), true);
    processEvents();
    ASSERT_EQ(nav->viewControllers().size(), 3);

    EXPECT_FALSE(nav->isNavigationBarHidden());
    EXPECT_TRUE(nav->navigationBar()->isVisible());
    EXPECT_TRUE(waitFor([&] { return nav->navigationBar()->titleText() == QStringLiteral("商品详情"); }));
    // The detail page's back button must return to the list.
    ASSERT_TRUE(tapButton(SuperViewController::backButtonName()));
    processEvents();
    EXPECT_EQ(nav->topViewController(), screen);
    EXPECT_TRUE(nav->isNavigationBarHidden()) << "the list's head bar stands in for it again";
}
