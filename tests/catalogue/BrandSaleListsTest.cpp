#include "catalogue/BrandBaseViewController.h"
#include "catalogue/BrandCell.h"
#include "catalogue/BrandListTBViewController.h"
#include "catalogue/BrandViewController.h"
#include "catalogue/WillViewController.h"
#include "kit/PagedList.h"
#include "kit/SuperViewController.h"
#include "platform/foundation/Configuration.h"
#include "platform/foundation/UserDefaults.h"
#include "platform/net/HttpClient.h"
#include "platform/ui/Hud.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/RefreshFooter.h"
#include "platform/ui/Storyboard.h"
#include "platform/ui/TableView.h"
#include "support/ScriptedServer.h"
#include "support/UiTest.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QNetworkReply>

namespace {
using Reply = ScriptedServer::Reply;
const QString kBrands = BrandSaleListViewController::kRequest;
const QString kFromNoti = BrandListTBViewController::kFromNoti;

// Stands in for the goods page, which the promotions register; it keeps what the list handed it.
class GoodsPage : public ViewController
{
    Q_OBJECT
    Q_PROPERTY(QString dp_id MEMBER dp_id)
    Q_PROPERTY(int dp_type MEMBER dp_type)
    Q_PROPERTY(QString dp_banner MEMBER dp_banner)
    Q_PROPERTY(QString dp_rebatesBL MEMBER dp_rebatesBL)
    Q_PROPERTY(QString dp_name MEMBER dp_name)
    Q_PROPERTY(int sort MEMBER sort)

public:
    QString dp_id;
    // The ints default to -1 so a test can tell an unset property from a sort of 0.
    int dp_type = -1;
    QString dp_banner;
    QString dp_rebatesBL;
    QString dp_name;
    int sort = -1;
};

// Builds a successful reply of count brands whose ids are the tag followed by the index (b0, b1,
// and so on), whose names end in the index, with a returnbili of 35 and a zhe of 3.5; a count of 0
// gives an empty data array.
Reply brands(int count, const QString& tag = QStringLiteral("b"))
{
    QJsonArray rows;
    for (int i = 0; i < count; ++i)
        rows.append(QJsonObject{{QStringLiteral("dp_id"), QStringLiteral("%1%2").arg(tag).arg(i)},
                                {QStringLiteral("name"), QStringLiteral("品牌%1").arg(i)},
                                {QStringLiteral("returnbili"), QStringLiteral("35")},
                                {QStringLiteral("zhe"), QStringLiteral("3.5")},
                                {QStringLiteral("banner"), QStringLiteral("http://127.0.0.1:1/b.png")},
                                {QStringLiteral("logo"), QStringLiteral("http://127.0.0.1:1/l.png")}});
    // Compact JSON with success as the number 1; the refusal test sends it as the string "1"
    // instead.
    return Reply::json(
        QJsonDocument(QJsonObject{{QStringLiteral("success"), 1}, {QStringLiteral("data"), rows}})
            .toJson(QJsonDocument::Compact));
}
} // namespace

// The brand lists over a plain home screen, against a scripted service.
class BrandSaleListsTest : public UiTest
{
protected:
    void SetUp() override
    {
        UiTest::SetUp();
        // Set before any list exists, so that their requests reach the scripted server.
        Configuration::shared().set(QStringLiteral("baseUrl"), server.baseUrl());
        nav = setRoot(std::make_unique<NavigationController>(std::make_unique<SuperViewController>()));
        // With this registration the goods page a list opens is a GoodsPage, whose Q_PROPERTY
        // members receive what the list sets by name.
        Storyboard::registerScene(QStringLiteral("BrandDetails"), QStringLiteral("BrandSalesVC"),
                                  [] { return std::make_unique<GoodsPage>(); });
        server.setReply(kBrands, brands(10));
    }

    void TearDown() override
    {
        // Waits until the shared HTTP client holds no replies, so none is still pending when the
        // server and UI are torn down.
        waitFor([] { return HttpClient::sharedManager().findChildren<QNetworkReply*>().isEmpty(); });
        UiTest::TearDown();
    }

    // Pushes without animation and without processing events; callers wait for rows themselves.
    template <typename List> List* push()
    {
        auto list = std::make_unique<List>();
        List* shown = list.get();
        nav->pushViewController(std::move(list), false);
        return shown;
    }

    // The main list, the current brands or the upcoming ones.
    BrandSaleListViewController* openList(int which)
    {
        // 0 is the main list, 1 the current brands, and any other value the upcoming ones.
        if (which == 0)
            return push<BrandListTBViewController>();
        if (which == 1)
            return push<BrandViewController>();
        return push<WillViewController>();
    }

    // Presents the list as the notification route does.
    BrandListTBViewController* presentFromNotification()
    {
        // The flag is set to 1 before presenting, as the notification route leaves it; the list
        // reads it to decide whether back dismisses its stack.
        UserDefaults::standardUserDefaults().setObject(QStringLiteral("1"), kFromNoti);
        auto list = std::make_unique<BrandListTBViewController>();
        BrandListTBViewController* shown = list.get();
        list->setHidesBottomBarWhenPushed(true);
        nav->presentViewController(std::make_unique<NavigationController>(std::move(list)), false);
        return shown;
    }

    static bool hasRows(BrandSaleListViewController* list, int count)
    {
        // Waits rather than checks, because rows arrive only after the scripted reply is parsed.
        return waitFor([list, count] { return list->dataArray().size() == count; });
    }

    int brandRequests() const
    {
        int count = 0;
        // Counts only brand-list requests and ignores any others the server saw.
        for (const ScriptedServer::Request& request : server.requests())
            count += request.requestString == kBrands ? 1 : 0;
        return count;
    }

    ScriptedServer server;
    NavigationController* nav = nullptr;
};

TEST_F(BrandSaleListsTest, EachListAsksForItsSort)
{
    struct Case
    {
        const char* name;
        int which;
        const char* sort;
        bool cateId;
    };
    // All three lists ask for page 1 without a token. Main and current ask for sort 1 and upcoming
    // for sort 2, and only the main list sends cate_id.
    for (const Case& c :
         {Case{"main", 0, "1", true}, Case{"current", 1, "1", false}, Case{"upcoming", 2, "2", false}}) {
        SCOPED_TRACE(c.name);
        BrandSaleListViewController* list = openList(c.which);
        ASSERT_TRUE(hasRows(list, 10));
        const ScriptedServer::Request& request = server.requests().last();
        EXPECT_EQ(request.field(QStringLiteral("p")), QStringLiteral("1"));
        EXPECT_EQ(request.field(QStringLiteral("sort")), QString::fromUtf8(c.sort));
        EXPECT_EQ(request.hasField(QStringLiteral("cate_id")), c.cateId);
        EXPECT_FALSE(request.hasField(QStringLiteral("token")));
        nav->popViewController(false);
        processEvents();
    }
}

TEST_F(BrandSaleListsTest, RowShowsNameRebateAndDiscount)
{
    BrandListTBViewController* list = push<BrandListTBViewController>();
    ASSERT_TRUE(hasRows(list, 10));
    processEvents();
    BrandCell* row = list->rows().first();
    // From brand 0 of the default reply: one label joins the name with the returnbili of 35, the
    // other adds a suffix to the zhe of 3.5.
    EXPECT_EQ(row->rebatesLable()->text(), QStringLiteral("品牌0最高返35%"));
    EXPECT_EQ(row->discount()->text(), QStringLiteral("3.5折起"));
    EXPECT_EQ(row->height(), 181);
}

// A reply of thousands of brands costs what a screenful costs: rows exist only for the brands in view,
// and a row scrolled into view shows and opens its own brand.
TEST_F(BrandSaleListsTest, ThousandsOfBrandsHaveRowsOnlyForAScreenful)
{
    server.setReply(kBrands, brands(5000));
    BrandViewController* list = push<BrandViewController>();
    ASSERT_TRUE(hasRows(list, 5000));
    processEvents();
    TableView* table = list->xy_TableView();
    const auto rows = [table] { return table->contentView()->findChildren<BrandCell*>().size(); };
    // The rows that fit in the table's height plus two spare, so a table four rows high allows six
    // cells; the reused cells must never number more.
    const int screenful = table->height() / BrandCell::kHeight + 2;
    EXPECT_LE(rows(), screenful);

    // Jumping to the last of 5000 rows must reuse cells, so the count of BrandCell children stays
    // within a screenful after the jump.
    table->scrollToRowAtIndexPath(4999);
    auto* last = static_cast<BrandCell*>(table->cellForRowAtIndexPath(4999));
    ASSERT_NE(last, nullptr);
    EXPECT_EQ(last->rebatesLable()->text(), QStringLiteral("品牌4999最高返35%"));
    EXPECT_LE(rows(), screenful);
    ASSERT_TRUE(tap(last));
    processEvents();
    auto* goods = qobject_cast<GoodsPage*>(nav->topViewController());
    ASSERT_NE(goods, nullptr);
    // The tapped row opens the brand at its own index, b4999, not one that a reused cell showed
    // earlier.
    EXPECT_EQ(goods->dp_id, QStringLiteral("b4999"));
}

TEST_F(BrandSaleListsTest, FailedLoadMoreEndsTheFooterAndAsksTheSamePageAgain)
{
    BrandViewController* list = push<BrandViewController>();
    ASSERT_TRUE(hasRows(list, 10));
    RefreshFooter* footer = list->pages()->footer();
    ASSERT_NE(footer, nullptr);
    // A 502 with a plain-text body makes the page-2 request fail.
    server.setReply(kBrands, Reply::with("text/plain", "down", 502));
    footer->beginRefreshing();
    ASSERT_TRUE(waitFor([this] { return brandRequests() == 2; }));
    ASSERT_TRUE(waitFor([footer] { return !footer->isRefreshing(); }));
    // The failed request asked for page 2; the footer stops refreshing, and the next pull asks for
    // page 2 again rather than page 3.
    EXPECT_EQ(server.requests().last().field(QStringLiteral("p")), QStringLiteral("2"));
    server.setReply(kBrands, brands(10, QStringLiteral("n")));
    footer->beginRefreshing();
    // Twenty rows means the retried page was appended after the first ten.
    ASSERT_TRUE(hasRows(list, 20));
    EXPECT_EQ(server.requests().last().field(QStringLiteral("p")), QStringLiteral("2"));
    EXPECT_FALSE(footer->isRefreshing());
}

TEST_F(BrandSaleListsTest, ShortPageRemovesTheFooterAndEmptyFirstPageSaysSo)
{
    BrandViewController* list = push<BrandViewController>();
    ASSERT_TRUE(hasRows(list, 10));
    ASSERT_NE(list->pages()->footer(), nullptr);
    // Nine is fewer than a full page of ten, which removes the footer; the reload replaces the
    // rows instead of appending to them.
    server.setReply(kBrands, brands(9));
    list->loadProductListMethod();
    ASSERT_TRUE(hasRows(list, 9));
    EXPECT_EQ(list->pages()->footer(), nullptr);
    // An empty first page leaves no rows and puts the not-found message on the progress HUD.
    server.setReply(kBrands, brands(0));
    list->loadProductListMethod();
    ASSERT_TRUE(hasRows(list, 0));
    EXPECT_EQ(Hud::progress().text(), QStringLiteral("很抱歉，没有找到该类产品~"));
}

TEST_F(BrandSaleListsTest, TextOneIsARefusalAndKeepsTheRows)
{
    BrandViewController* list = push<BrandViewController>();
    ASSERT_TRUE(hasRows(list, 10));
    // success arrives as the string "1" rather than the number; the list treats that as a refusal,
    // shows msg and keeps its ten rows.
    server.setReply(kBrands, Reply::json(R"({"success":"1","data":[],"msg":"稍后再试"})"));
    list->loadProductListMethod();
    ASSERT_TRUE(waitFor([this] { return brandRequests() == 2; }));
    ASSERT_TRUE(waitFor([] { return Hud::message().text() == QStringLiteral("稍后再试"); }));
    EXPECT_EQ(list->dataArray().size(), 10);
}

TEST_F(BrandSaleListsTest, BrandOpensItsGoodsPageWithTheListsSort)
{
    struct Case
    {
        const char* name;
        int which;
        int sort;
    };
    // The goods page receives the list's index (0, 1 or 2) as both sort and dp_type; row 1 is
    // tapped so the ids show it is not simply the first brand.
    for (const Case& c : {Case{"main", 0, 0}, Case{"current", 1, 1}, Case{"upcoming", 2, 2}}) {
        SCOPED_TRACE(c.name);
        BrandSaleListViewController* list = openList(c.which);
        ASSERT_TRUE(hasRows(list, 10));
        processEvents();
        ASSERT_TRUE(tap(list->rows().at(1)));
        processEvents();
        auto* goods = qobject_cast<GoodsPage*>(nav->topViewController());
        ASSERT_NE(goods, nullptr);
        EXPECT_EQ(goods->dp_id, QStringLiteral("b1"));
        EXPECT_EQ(goods->dp_name, QStringLiteral("品牌1"));
        EXPECT_EQ(goods->dp_rebatesBL, QStringLiteral("35"));
        EXPECT_EQ(goods->sort, c.sort);
        EXPECT_EQ(goods->dp_type, c.sort);
        EXPECT_TRUE(goods->hidesBottomBarWhenPushed());
        nav->popToRootViewController(false);
        processEvents();
    }
}

TEST_F(BrandSaleListsTest, ListFromTheMenuPopsOnBackEvenAfterANotificationsListWasDismissed)
{
    // Back on the presented list dismisses it and resets the flag to 0; advance(1000) moves the
    // test clock on before the flag is read.
    BrandListTBViewController* presented = presentFromNotification();
    ASSERT_TRUE(hasRows(presented, 10));
    ASSERT_TRUE(tapButton(SuperViewController::backButtonName()));
    ASSERT_TRUE(waitFor([this] { return nav->presentedViewController() == nullptr; }));
    advance(1000);
    EXPECT_EQ(UserDefaults::standardUserDefaults().stringForKey(kFromNoti), QStringLiteral("0"));

    // A list pushed later from the menu must pop on back and leave only the root, because the flag
    // is no longer 1.
    BrandListTBViewController* list = push<BrandListTBViewController>();
    ASSERT_TRUE(hasRows(list, 10));
    ASSERT_TRUE(tapButton(SuperViewController::backButtonName()));
    advance(1000);
    EXPECT_EQ(nav->viewControllers().size(), 1);
    EXPECT_EQ(UserDefaults::standardUserDefaults().stringForKey(kFromNoti), QStringLiteral("0"));
}

TEST_F(BrandSaleListsTest, ListFromANotificationIsDismissedOnBackAfterABrandWasOpened)
{
    BrandListTBViewController* list = presentFromNotification();
    ASSERT_TRUE(hasRows(list, 10));
    processEvents();
    ASSERT_TRUE(tap(list->rows().first()));
    processEvents();
    // The brand's goods page was pushed onto the presented stack, not onto the root one.
    NavigationController* presented = list->navigationController();
    ASSERT_EQ(presented->viewControllers().size(), 2);
    presented->popViewController(false);
    advance(1000);
    // Returning from the goods page leaves the flag at 1, so the next back still dismisses the
    // presented stack.
    EXPECT_EQ(UserDefaults::standardUserDefaults().stringForKey(kFromNoti), QStringLiteral("1"));
    ASSERT_TRUE(tapButton(SuperViewController::backButtonName()));
    ASSERT_TRUE(waitFor([this] { return nav->presentedViewController() == nullptr; }));
    advance(1000);
    EXPECT_EQ(UserDefaults::standardUserDefaults().stringForKey(kFromNoti), QStringLiteral("0"));
    EXPECT_EQ(nav->viewControllers().size(), 1);
}

TEST_F(BrandSaleListsTest, ContainerShowsCurrentBrandsFirstAndKeepsEachPagesRows)
{
    // The container starts on the current brands. Switching to the upcoming page loads it once,
    // and switching back keeps the current page's rows without a new request, so exactly two brand
    // requests are made.
    auto container = std::make_unique<BrandBaseViewController>();
    BrandBaseViewController* shown = container.get();
    nav->pushViewController(std::move(container), false);
    auto* current = qobject_cast<BrandViewController*>(shown->currentPage());
    ASSERT_NE(current, nullptr);
    ASSERT_TRUE(hasRows(current, 10));
    // Scripted before the switch so the upcoming page gets three w-tagged brands and its count
    // differs from the current page's ten.
    server.setReply(kBrands, brands(3, QStringLiteral("w")));
    shown->showPage(1);
    auto* upcoming = qobject_cast<WillViewController*>(shown->currentPage());
    ASSERT_NE(upcoming, nullptr);
    ASSERT_TRUE(hasRows(upcoming, 3));
    shown->showPage(0);
    EXPECT_EQ(current->dataArray().size(), 10);
    EXPECT_EQ(brandRequests(), 2);
}

TEST_F(BrandSaleListsTest, CalendarButtonOpensTheCurrentAndUpcomingPagesOverTheList)
{
    BrandListTBViewController* list = push<BrandListTBViewController>();
    ASSERT_TRUE(hasRows(list, 10));
    // The calendar button pushes the container over the list, starting on the current brands; the
    // container's back button returns to the list.
    ASSERT_TRUE(tapButton(BrandListTBViewController::kCalendarText));
    advance(1000);
    auto* pages = qobject_cast<BrandBaseViewController*>(nav->topViewController());
    ASSERT_NE(pages, nullptr);
    EXPECT_NE(qobject_cast<BrandViewController*>(pages->currentPage()), nullptr);
    ASSERT_TRUE(tapButton(SuperViewController::backButtonName()));
    advance(1000);
    EXPECT_EQ(nav->topViewController(), list);
}

#include "BrandSaleListsTest.moc"
