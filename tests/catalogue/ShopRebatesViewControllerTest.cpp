/*
 * Covers the mall rebate screen, which loads mall categories, shows one page per category, and
 * lets the page on screen load its malls into a three-column grid. The JSON helpers build the
 * service's envelope of success flag, message and data, so tests script categories and malls
 * separately on kCates and kMalls. open pushes the screen with type 1 and a placeholder title that
 * the screen replaces; firstPageWithMalls then waits for the selected page to be a mall grid
 * holding data. Tests check request fields, layout numbers, drag handling, which addresses open a
 * web page, and what a refused category reply shows.
 */
#include "catalogue/ShopRebatesViewController.h"

#include "GoodsScreenTest.h"
#include "catalogue/ShopRebatesCVController.h"
#include "catalogue/XYShopRebatesCell.h"
#include "kit/secondViewController.h"
#include "platform/ui/Button.h"
#include "platform/ui/Hud.h"
#include "platform/ui/ScrollView.h"
#include "service/LoginToken.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>

namespace {
const QString kCates = ShopRebatesViewController::kCategoryRequest;
const QString kMalls = ShopRebatesCVController::kRequest;

// Every envelope carries a message, so the refusal test can show that the screen ignores it.
QByteArray envelope(const QJsonArray& data, int success = 1)
{
    return QJsonDocument(QJsonObject{{"success", success}, {"msg", "服务说不"}, {"data", data}}).toJson();
}

// Two categories with ids 7 and 8; the first is the page selected at start.
QByteArray mallCategories()
{
    return envelope({QJsonObject{{"scdg_fenlei_id", "7"}, {"scdg_fenlei", "综合商城"}},
                     QJsonObject{{"scdg_fenlei_id", "8"}, {"scdg_fenlei", "数码家电"}}});
}

// One mall whose address is given and whose rebate is 8%, so a tap test varies only the address.
QByteArray malls(const QString& address)
{
    return envelope({QJsonObject{{"id", "1"},
                                 {"shop_name", "优选汇"},
                                 {"scdg_logo", ""},
                                 {"scdg_dizhi", address},
                                 {"scdg_bili", "8%"}}});
}
// At 30 malls the grid has enough rows to scroll.
QByteArray manyMalls(int count)
{
    QJsonArray data;
    for (int i = 0; i < count; ++i)
        data.append(QJsonObject{{"id", QString::number(i)},
                                {"shop_name", QStringLiteral("商城%1").arg(i)},
                                {"scdg_logo", ""},
                                {"scdg_dizhi", "http://mall.example/"},
                                {"scdg_bili", "8%"}});
    return envelope(data);
}
} // namespace

class ShopRebatesViewControllerTest : public GoodsScreenTest
{
protected:
    // Events are not processed before returning; callers wait instead.
    ShopRebatesViewController* open()
    {
        auto page = std::make_unique<ShopRebatesViewController>();
        page->setType(1);
        page->setTitle(QStringLiteral("入口"));
        ShopRebatesViewController* shop = page.get();
        nav->pushViewController(std::move(page), false);
        return shop;
    }
    ShopRebatesCVController* firstPageWithMalls(ShopRebatesViewController* shop)
    {
        ShopRebatesCVController* grid = nullptr;
        // Polls until the selected page is a mall grid with data and returns the last grid seen;
        // null means the selected page never was a grid.
        waitFor([&] {
            grid = qobject_cast<ShopRebatesCVController*>(shop->selectedViewController());
            return grid && !grid->dataArray().isEmpty();
        });
        return grid;
    }
};

TEST_F(ShopRebatesViewControllerTest, ShowsAPageOfMallsPerCategory)
{
    LoginToken::store(QStringLiteral("tok-9"));
    server.setReply(kCates, ScriptedServer::Reply::json(mallCategories()));
    server.setReply(kMalls, ScriptedServer::Reply::json(malls(QStringLiteral("http://mall.example/a"))));
    ShopRebatesViewController* shop = open();
    ShopRebatesCVController* grid = firstPageWithMalls(shop);
    ASSERT_NE(grid, nullptr);

    EXPECT_EQ(shop->title(), QStringLiteral("商城返利"));
    EXPECT_NE(findButton(QStringLiteral("returnButton")), nullptr);
    const ScriptedServer::Request cates = requestsOf(kCates).first();
    // The category request carries exactly two form fields.
    EXPECT_EQ(cates.formFields.size(), 2) << "only time and sign";
    EXPECT_EQ(shop->titleButtons().size(), 2);
    EXPECT_EQ(shop->titleButtons().at(1)->text(), QStringLiteral("数码家电"));
    // Only the selected page requests malls: one request, for category 7, carrying the stored
    // token.
    ASSERT_EQ(requestsOf(kMalls).size(), 1) << "only the page on screen asks";
    EXPECT_EQ(requestsOf(kMalls).first().field(QStringLiteral("type")), QStringLiteral("7"));
    EXPECT_EQ(requestsOf(kMalls).first().field(QStringLiteral("token")), QStringLiteral("tok-9"));

    // Three items share the 375-wide screen less 20: 355 / 3 ≈ 118.33 each.
    EXPECT_NEAR(grid->collectionView()->collectionViewLayout().itemSize.width(), (375 - 20) / 3.0, 0.01);
    auto* cell = qobject_cast<XYShopRebatesCell*>(grid->collectionView()->cellForItemAtIndexPath(0));
    ASSERT_NE(cell, nullptr);
    // The cell prefixes the mall's rebate text.
    EXPECT_EQ(cell->rebates()->text(), QStringLiteral("最高返利8%"));
}

// A mostly vertical drag started on a mall scrolls the grid; it never pages and opens no mall.
TEST_F(ShopRebatesViewControllerTest, AVerticalDragOnAMallScrollsTheGridAndNeverPages)
{
    server.setReply(kCates, ScriptedServer::Reply::json(mallCategories()));
    server.setReply(kMalls, ScriptedServer::Reply::json(manyMalls(30)));
    ShopRebatesViewController* shop = open();
    ShopRebatesCVController* grid = firstPageWithMalls(shop);
    ASSERT_NE(grid, nullptr);
    QWidget* mall = grid->collectionView()->cellForItemAtIndexPath(2);
    ASSERT_NE(mall, nullptr);
    const QPoint from = mall->mapTo(&window(), mall->rect().center());
    // Drags 150 up from the third mall's centre, then lets scrolling settle.
    drag(from, from - QPoint(0, 150));
    advance(ScrollView::kDefaultSettleMs);
    // Still on the first page, the grid has scrolled down, and no mall was opened.
    EXPECT_EQ(shop->selectedIndex(), 0);
    EXPECT_GT(grid->collectionView()->contentOffset().y(), 0);
    EXPECT_EQ(nav->topViewController(), shop);
}

TEST_F(ShopRebatesViewControllerTest, AMallOpensOnlyAWebAddress)
{
    struct Case
    {
        const char* address;
        bool opens;
    };
    // Only http and https open; a script address, a file address, empty text and a scheme-less
    // host do not.
    for (const Case& c : {Case{"http://mall.example/a?b=1", true}, Case{"https://mall.example/", true},
                          Case{"javascript:alert(1)", false}, Case{"file:///etc/passwd", false},
                          Case{"", false}, Case{"mall.example/a", false}}) {
        SCOPED_TRACE(c.address);
        server.setReply(kCates, ScriptedServer::Reply::json(mallCategories()));
        server.setReply(kMalls, ScriptedServer::Reply::json(malls(QString::fromUtf8(c.address))));
        ShopRebatesViewController* shop = open();
        ShopRebatesCVController* grid = firstPageWithMalls(shop);
        ASSERT_NE(grid, nullptr);
        ASSERT_TRUE(tap(grid->collectionView()->cellForItemAtIndexPath(0)));
        auto* web = qobject_cast<secondViewController*>(nav->topViewController());
        // A web page is pushed only for a web address, and it loads exactly that address.
        EXPECT_EQ(web != nullptr, c.opens);
        if (web) {
            EXPECT_EQ(web->url(), QString::fromUtf8(c.address));
        }
        // Back to the root so the next case opens a fresh screen.
        nav->popToRootViewController(false);
    }
}

TEST_F(ShopRebatesViewControllerTest, RefusedCategoriesSayNoMallsYetWhateverTheServiceSaid)
{
    // Success 0, with the envelope's own message.
    server.setReply(kCates, ScriptedServer::Reply::json(envelope({}, 0)));
    ShopRebatesViewController* shop = open();
    ASSERT_TRUE(waitFor([] { return Hud::progress().kind() == Hud::Kind::Info; }));
    // The screen shows its own refusal text, not the service's message, and builds no pages.
    EXPECT_EQ(Hud::progress().text(), ShopRebatesViewController::kRefusedText);
    EXPECT_TRUE(shop->childViewControllers().isEmpty());
}
