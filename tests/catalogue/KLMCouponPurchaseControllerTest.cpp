/*
 * Tests for the coupon list page, each pushed onto a navigation stack whose requests go to a
 * scripted server. SetUp points the configuration's baseUrl at that server and replaces the
 * product detail route with a factory that builds a DetailPage recording what it was opened with.
 * It also scripts a default reply of three coupons. open pushes a page and waits for its rows and
 * its first list request. loadMore and pullDown drive the footer or header and wait for exactly
 * one further request and for the refresh to end. TearDown waits until no network reply is left in
 * flight before it clears the route factory.
 */
#include "catalogue/KLMCouponPurchaseController.h"

#include "catalogue/KLAPIProductsTool.h"
#include "catalogue/KLBuyProductCell.h"
#include "kit/BarLabel.h"
#include "kit/CustomProgress.h"
#include "kit/PagedList.h"
#include "kit/ProductDetailRoute.h"
#include "kit/Rendering.h"
#include "kit/SuperViewController.h"
#include "platform/foundation/Configuration.h"
#include "platform/net/HttpClient.h"
#include "platform/ui/Button.h"
#include "platform/ui/Hud.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/PageMenu.h"
#include "platform/ui/RefreshFooter.h"
#include "platform/ui/RefreshHeader.h"
#include "platform/ui/TableView.h"
#include "platform/ui/Window.h"
#include "support/MessageCapture.h"
#include "support/ScriptedServer.h"
#include "support/UiTest.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QNetworkReply>
#include <QSignalSpy>

namespace {
using Reply = ScriptedServer::Reply;
// The request string the server matches for the list; requests() counts only requests with this
// string.
const QString kList = kCouponGoodsListRequest;

// The detail page as the route builds it, keeping what it was opened with.
class DetailPage : public ViewController
{
public:
    QString opened;
};

// Builds a list reply of count goods with ids made from tag and index ("c0", "c1", …) and titles
// "好物0", "好物1", …. success defaults to the text "1"; passing the number 1 gives the refused reply
// used below.
Reply coupons(int count, const QString& tag = QStringLiteral("c"),
              const QJsonValue& success = QStringLiteral("1"))
{
    QJsonArray list;
    // With count 0 the list is empty, which the tests use as the empty page that ends paging.
    for (int i = 0; i < count; ++i)
        list.append(QJsonObject{{QStringLiteral("id"), QStringLiteral("%1%2").arg(tag).arg(i)},
                                {QStringLiteral("goods_title"), QStringLiteral("好物%1").arg(i)},
                                {QStringLiteral("goods_price"), QStringLiteral("19.90")},
                                {QStringLiteral("yhq_price"), QStringLiteral("10")},
                                {QStringLiteral("yhq_n"), QStringLiteral("256")},
                                {QStringLiteral("jindu"), QStringLiteral("40")},
                                {QStringLiteral("state"), QStringLiteral("已抢光")},
                                {QStringLiteral("yhq_span"), QStringLiteral("满20减10")},
                                {QStringLiteral("yhq_url"), QStringLiteral("http://q/%1").arg(i)}});
    // new_count stays "3" whatever count is, so it cannot be what decides how many rows appear.
    const QJsonObject data{{QStringLiteral("new_count"), QStringLiteral("3")},
                           {QStringLiteral("list"), list}};
    return Reply::json(
        QJsonDocument(QJsonObject{{QStringLiteral("success"), success}, {QStringLiteral("data"), data}})
            .toJson(QJsonDocument::Compact));
}
} // namespace

// One coupon page pushed on a stack, against a scripted service.
class KLMCouponPurchaseControllerTest : public UiTest
{
protected:
    void SetUp() override
    {
        UiTest::SetUp();
        // Set before any page is pushed, so every list request the page sends reaches the scripted
        // server.
        Configuration::shared().set(QStringLiteral("baseUrl"), server.baseUrl());
        nav = setRoot(std::make_unique<NavigationController>(std::make_unique<SuperViewController>()));
        // Tapping a row goes through this factory, so the tests can read what the route received
        // from the DetailPage on top of the stack.
        ProductDetailRoute::setFactory([](const QString& id, const QString& des, const QString& url) {
            auto page = std::make_unique<DetailPage>();
            page->opened = id + QLatin1Char('|') + des + QLatin1Char('|') + url;
            return std::unique_ptr<ViewController>(std::move(page));
        });
        // Default reply; tests replace it before open() or between pages to script what the next
        // request gets.
        server.setReply(kList, coupons(3));
    }

    void TearDown() override
    {
        // Waits until the shared HttpClient manager has no QNetworkReply children, so nothing is
        // in flight when the factory is cleared.
        waitFor([] { return HttpClient::sharedManager().findChildren<QNetworkReply*>().isEmpty(); });
        ProductDetailRoute::setFactory({});
        UiTest::TearDown();
    }

    // The page is given category "12", which reaches the request as the cid field.
    void open(int expectedRows = 3)
    {
        auto page = std::make_unique<KLMCouponPurchaseController>();
        page->setCategoryId(QStringLiteral("12"));
        screen = page.get();
        nav->pushViewController(std::move(page), false);
        // The second wait asks for exactly one list request, so a page that sent a second one on
        // opening would time out here.
        ASSERT_TRUE(waitFor([this, expectedRows] { return screen->products().size() == expectedRows; }));
        ASSERT_TRUE(waitFor([this] { return requests() == 1; }));
    }

    // Counts over the server's whole history, so it keeps growing across pages and refreshes
    // within one test.
    int requests() const
    {
        int count = 0;
        for (const ScriptedServer::Request& request : server.requests())
            count += request.requestString == kList ? 1 : 0;
        return count;
    }

    // Runs the footer as scrolling to the end does and waits for the reply.
    void loadMore()
    {
        // Taking the count first makes the wait below need exactly one new request from this
        // footer run.
        const int before = requests();
        screen->pages()->footer()->beginRefreshing();
        ASSERT_TRUE(waitFor([this, before] { return requests() == before + 1; }));
        // The footer may be removed by the page, so a missing footer also ends the wait.
        ASSERT_TRUE(waitFor(
            [this] { return !screen->pages()->footer() || !screen->pages()->footer()->isRefreshing(); }));
        processEvents();
    }

    void pullDown()
    {
        const int before = requests();
        header()->beginRefreshing();
        ASSERT_TRUE(waitFor([this, before] { return requests() == before + 1; }));
        ASSERT_TRUE(waitFor([this] { return !header()->isRefreshing(); }));
        processEvents();
    }

    // The header is not reached through pages(); it is found as a child of the table.
    RefreshHeader* header() const { return screen->tableView()->findChild<RefreshHeader*>(); }

    // A missing footer reads as Idle, so these tests cannot tell a removed footer from an idle
    // one.
    RefreshFooter::State footerState() const
    {
        RefreshFooter* footer = screen->pages()->footer();
        return footer ? footer->state() : RefreshFooter::State::Idle;
    }

    ScriptedServer server;
    NavigationController* nav = nullptr;
    KLMCouponPurchaseController* screen = nullptr;
};

TEST_F(KLMCouponPurchaseControllerTest, TextOneBringsTheRowsOfItsCategory)
{
    // The first request asks for page 1 of category 12 and sends no token field.
    open();
    const ScriptedServer::Request& request = server.requests().last();
    EXPECT_EQ(request.field(QStringLiteral("p")), QStringLiteral("1"));
    EXPECT_EQ(request.field(QStringLiteral("cid")), QStringLiteral("12"));
    EXPECT_FALSE(request.hasField(QStringLiteral("token")));
    processEvents();
    KLBuyProductCell* row = screen->rows().at(1);
    EXPECT_EQ(row->titleLabel()->text(), QStringLiteral("好物1"));
    // Row 1 shows good 1: the price prefixed with ￥, "支付…元", "券抵…元" from yhq_price, and the count
    // from yhq_n. State "已抢光" gives the off button picture.
    EXPECT_EQ(row->realPriceLabel()->text(), QStringLiteral("￥19.90"));
    EXPECT_EQ(row->originalPriceLabel()->text(), QStringLiteral("支付19.90元"));
    EXPECT_EQ(row->discountPriceLable()->text(), QStringLiteral("券抵10元"));
    EXPECT_EQ(row->userCountLabel()->text(), QStringLiteral("已有256人领用"));
    EXPECT_EQ(row->operationImage(), QStringLiteral("buy_bton_off"));
    EXPECT_FALSE(header()->isRefreshing());
    // After one second the header's return animation has run, leaving the table at offset 0.
    advance(1000);
    EXPECT_EQ(screen->tableView()->contentOffset().y(), 0) << "the header goes back out of sight";
    EXPECT_FALSE(header()->isVisible());
}

// On the narrow screen the row's price column is short: "领券购" and the price sat over each other.
// Top to bottom, the caption, the price and the bar never overlap, on every screen.
TEST_F(KLMCouponPurchaseControllerTest, TheCaptionThePriceAndTheBarStackWithoutOverlapOnEveryScreen)
{
    // Three screen widths, 320, 375 and 414; for each, a fresh page is pushed and popped again at
    // the end of the pass.
    for (const QSize size : {QSize(320, 568), QSize(375, 667), QSize(414, 736)}) {
        SCOPED_TRACE(size.width());
        window().setScreenSize(size);
        auto page = std::make_unique<KLMCouponPurchaseController>();
        screen = page.get();
        nav->pushViewController(std::move(page), false);
        ASSERT_TRUE(waitFor([this] { return screen->rows().size() == 3; }));
        processEvents();
        const KLBuyProductCell* row = screen->rows().at(0);
        const QRect caption = row->priceTitleLabel()->geometry();
        const QRect price = row->realPriceLabel()->geometry();
        EXPECT_GE(caption.top(), 0);
        // caption.bottom ≤ price.top − 1 means the caption ends on a row above where the price
        // starts, so they share no pixel row.
        EXPECT_LE(caption.bottom(), price.top() - 1);
        EXPECT_LE(price.bottom(), row->progressView()->geometry().top() - 1);
        nav->popViewController(false);
        processEvents();
    }
}

// A row's bar shows its share in the accent over a white track, and drawing the list, scrolled or
// not, leaves Qt nothing to complain about.
TEST_F(KLMCouponPurchaseControllerTest, ProgressBarsAreFilledAndPaintCleanly)
{
    // Ten coupons make the table scroll, so the second grab paints rows that come into view at
    // offset 200.
    server.setReply(kList, coupons(10));
    // Collects Qt's messages while the list is drawn; the failure output shows the first one
    // mentioning QPainter.
    MessageCapture messages;
    open(10);
    processEvents();
    window().grab();
    screen->tableView()->setContentOffset(QPoint(0, 200));
    processEvents();
    window().grab();
    EXPECT_EQ(messages.containing(QStringLiteral("QPainter")).size(), 0)
        << messages.containing(QStringLiteral("QPainter")).value(0).toStdString();

    CustomProgress* bar = screen->rows().constFirst()->progressView();
    const QImage image = bar->grab().toImage();
    // Every good has jindu "40", so for a 300-point bar the fill ends near x = 120, and x + 10 =
    // 130 must be white track.
    const int x = bar->width() * 40 / 100;
    EXPECT_EQ(image.pixelColor(3, bar->height() / 2), QColor(244, 62, 121)) << "40 per cent filled";
    EXPECT_EQ(image.pixelColor(x + 10, 2), QColor(Qt::white)) << "the track";
}

// The row's bar is 10 points high, thinner than a line of its text: the percentage still shows whole.
TEST_F(KLMCouponPurchaseControllerTest, TheBarsPercentageShowsWhole)
{
    // A row on its own in a plain page, sized by heightFor(375) as the list would size it.
    auto* row = new KLBuyProductCell(setRoot(std::make_unique<ViewController>())->view());
    row->setGeometry(0, 0, 375, KLBuyProductCell::heightFor(375));
    row->show();
    for (const char* share : {"100", "70"}) {
        SCOPED_TRACE(share);
        KLBuyProductModel good;
        good.jindu = QString::fromUtf8(share);
        row->setModel(good);
        QLabel* label = row->progressView()->presentlab();
        // The text is the share followed by the full-width percent sign, e.g. "70％".
        EXPECT_EQ(label->text(), QString::fromUtf8(share) + QStringLiteral("％"));
        const QRect ink = inkBounds(*label);
        ASSERT_FALSE(ink.isEmpty());
        // The ink must keep clear of the label's BarLabel::kBorder at top and bottom and must not
        // touch either side edge.
        EXPECT_GE(ink.top(), BarLabel::kBorder);
        EXPECT_LE(ink.bottom(), label->height() - 1 - BarLabel::kBorder);
        EXPECT_GT(ink.left(), 0);
        EXPECT_LT(ink.right(), label->width() - 1);
    }
}

// A reply of thousands of goods costs what a screenful costs: rows exist only for the goods in view,
// and a row scrolled into view shows and opens its own good.
TEST_F(KLMCouponPurchaseControllerTest, ThousandsOfGoodsHaveRowsOnlyForAScreenful)
{
    server.setReply(kList, coupons(5000));
    open(5000);
    processEvents();
    TableView* table = screen->tableView();
    const auto rows = [table] { return table->contentView()->findChildren<KLBuyProductCell*>().size(); };
    // A screenful is the rows that fit plus two partly shown; e.g. a 600-point table with
    // 120-point rows allows 7 rows.
    const int screenful = table->height() / table->rowHeight() + 2;
    EXPECT_LE(rows(), screenful);

    // After scrolling to the last good the row count is still bounded, so rows are reused for
    // goods scrolled into view.
    table->scrollToRowAtIndexPath(4999);
    auto* last = static_cast<KLBuyProductCell*>(table->cellForRowAtIndexPath(4999));
    ASSERT_NE(last, nullptr);
    EXPECT_EQ(last->titleLabel()->text(), QStringLiteral("好物4999"));
    EXPECT_LE(rows(), screenful);
    ASSERT_TRUE(tap(last));
    processEvents();
    auto* detail = dynamic_cast<DetailPage*>(nav->topViewController());
    ASSERT_NE(detail, nullptr);
    // The route got the good's id, yhq_span and yhq_url, not values from another row.
    EXPECT_EQ(detail->opened, QStringLiteral("c4999|满20减10|http://q/4999"));
}

TEST_F(KLMCouponPurchaseControllerTest, NumberOneIsARefusalThatShowsNothing)
{
    // success is the number 1, not the text "1": the list fails once and shows no rows, no message
    // HUD and no progress HUD.
    server.setReply(kList, coupons(3, QStringLiteral("c"), 1));
    auto page = std::make_unique<KLMCouponPurchaseController>();
    screen = page.get();
    nav->pushViewController(std::move(page), false);
    QSignalSpy refused(screen->pages(), &PagedList::failed);
    ASSERT_TRUE(waitFor([&refused] { return refused.size() == 1; }));
    processEvents();
    EXPECT_TRUE(screen->products().isEmpty());
    EXPECT_FALSE(Hud::message().isVisible());
    EXPECT_FALSE(Hud::progress().isVisible());
}

TEST_F(KLMCouponPurchaseControllerTest, PagesUntilAnEmptyPageAndAPullDownStartsAFreshFooter)
{
    // Page 2 brings 2 goods (5 in all) and leaves the footer Idle; an empty page 3 keeps the 5 and
    // ends the footer; a pull down then replaces everything with 3 and resets the footer.
    open();
    server.setReply(kList, coupons(2, QStringLiteral("second")));
    loadMore();
    EXPECT_EQ(screen->products().size(), 5);
    EXPECT_EQ(footerState(), RefreshFooter::State::Idle) << "a short page still has a next one";
    server.setReply(kList, coupons(0));
    loadMore();
    EXPECT_EQ(server.requests().last().field(QStringLiteral("p")), QStringLiteral("3"));
    EXPECT_EQ(screen->products().size(), 5);
    EXPECT_EQ(footerState(), RefreshFooter::State::NoMoreData);
    server.setReply(kList, coupons(3, QStringLiteral("again")));
    pullDown();
    EXPECT_EQ(screen->products().size(), 3);
    EXPECT_EQ(footerState(), RefreshFooter::State::Idle);
}

TEST_F(KLMCouponPurchaseControllerTest, EmptyFirstPageKeepsTheRowsAndEndsTheFooter)
{
    // A pull down answered by an empty page leaves the 3 rows already shown and ends the footer,
    // with no progress HUD left up.
    open();
    server.setReply(kList, coupons(0));
    pullDown();
    EXPECT_EQ(screen->products().size(), 3);
    EXPECT_EQ(screen->rows().size(), 3);
    EXPECT_EQ(footerState(), RefreshFooter::State::NoMoreData);
    EXPECT_FALSE(Hud::progress().isVisible());
}

TEST_F(KLMCouponPurchaseControllerTest, FailedLoadMoreEndsTheFooterAndAsksTheSamePageAgain)
{
    open();
    // A 502 for page 2 leaves the footer Idle, and the next footer run asks for page 2 again and
    // appends its 2 goods.
    server.setReply(kList, Reply::with("text/plain", "down", 502));
    loadMore();
    EXPECT_EQ(server.requests().last().field(QStringLiteral("p")), QStringLiteral("2"));
    EXPECT_EQ(footerState(), RefreshFooter::State::Idle);
    server.setReply(kList, coupons(2, QStringLiteral("second")));
    loadMore();
    EXPECT_EQ(server.requests().last().field(QStringLiteral("p")), QStringLiteral("2"));
    EXPECT_EQ(screen->products().size(), 5);
}

TEST_F(KLMCouponPurchaseControllerTest, RowOpensTheDetailPageWithItsCoupon)
{
    open();
    processEvents();
    // Row 2 opens the detail route with its own id, yhq_span and yhq_url.
    ASSERT_TRUE(tap(screen->rows().at(2)));
    processEvents();
    auto* detail = dynamic_cast<DetailPage*>(nav->topViewController());
    ASSERT_NE(detail, nullptr);
    EXPECT_EQ(detail->opened, QStringLiteral("c2|满20减10|http://q/2"));
}

TEST_F(KLMCouponPurchaseControllerTest, ButtonPictureFollowsTheCouponsState)
{
    struct Case
    {
        const char* state;
        const char* image;
    };
    // An empty state gives the same picture as "疯抢中".
    for (const Case& c : {Case{"即将开抢", "buy_bton_beOn"}, Case{"已抢光", "buy_bton_off"},
                          Case{"疯抢中", "buy_bton_on"}, Case{"", "buy_bton_on"}}) {
        SCOPED_TRACE(c.state);
        EXPECT_EQ(KLBuyProductCell::buttonImageFor(QString::fromUtf8(c.state)), QString::fromUtf8(c.image));
    }
}

TEST_F(KLMCouponPurchaseControllerTest, PageTitleNeverRenamesThePagersTab)
{
    auto menu = std::make_unique<PageMenu>();
    for (const QString& name : {QStringLiteral("女装"), QStringLiteral("男装")}) {
        auto page = std::make_unique<KLMCouponPurchaseController>();
        page->setTitle(name);
        menu->addChildViewController(std::move(page));
    }
    PageMenu* pager = menu.get();
    nav->pushViewController(std::move(menu), false);
    // Showing each tab sends one list request, 1 then 2. The tab texts are read after going back
    // to the first tab and still show the titles set on the pages.
    pager->refreshDisplay(0);
    ASSERT_TRUE(waitFor([this] { return requests() == 1; }));
    pager->refreshDisplay(1);
    ASSERT_TRUE(waitFor([this] { return requests() == 2; }));
    pager->refreshDisplay(0);
    QStringList tabs;
    for (Button* tab : pager->titleButtons())
        tabs.append(tab->text());
    EXPECT_EQ(tabs, (QStringList{QStringLiteral("女装"), QStringLiteral("男装")}));
}
