/*
 * Tests the foot print list. It first checks the cell's two static text helpers, then pushes a
 * MyFootPrintViewController fed one scripted page of two goods and checks both the texts its rows
 * show and where selecting each row leads. The fixture points the configured base URL at a
 * scripted server that answers both the list request and the foot print record request. TearDown
 * first waits until no network reply is pending, so no reply arrives after the fixture is gone.
 */
#include "catalogue/MyFootPrintViewController.h"

#include "catalogue/ALBBDetailsViewController.h"
#include "catalogue/GoodsFootPrint.h"
#include "catalogue/MyFootPrintCell.h"
#include "kit/SuperViewController.h"
#include "kit/secondViewController.h"
#include "platform/foundation/Configuration.h"
#include "platform/foundation/UserDefaults.h"
#include "platform/net/HttpClient.h"
#include "platform/ui/NavigationController.h"
#include "service/LoginToken.h"
#include "support/ScriptedServer.h"
#include "support/UiTest.h"

#include <QNetworkReply>

namespace {
using Reply = ScriptedServer::Reply;

// A foot print of each kind: a Taobao good without a coupon, a JD good.
const QByteArray kPage = R"({"success":1,"data":[
    {"id":"10001","goodsid":"10001","goods_title":"纯棉短袖T恤","goods_price":"39.90","returnfb":"2.10",
     "returnbl":12.5,"goods_shop":"衣见倾心","starttime":"12-14 09:30","endtime":"12-14 20:05",
     "shop_id":"1","yhq_price":"0.00","kelm_id":"550001",
     "highcommission_wap_url":"http://127.0.0.1:9/?mod=wap&act=taobao&ctrl=item&id=550001"},
    {"id":"10002","goods_title":"蓝牙耳机","goods_price":"99.00","returnfb":"5.00","returnbl":0,
     "goods_shop":"","starttime":"12-13 10:00","endtime":"12-13 10:00","shop_id":"3",
     "yhq_price":"","jd_url":"http://127.0.0.1:9/?mod=wap&act=jd&ctrl=item&id=7"}]})";
} // namespace

TEST(MyFootPrintCell, TheRebateRatioAndShopTextsFollowTheirValues)
{
    // A rebate ratio with its expected text, and a shop name with its expected text.
    struct Case
    {
        double ratio;
        const char* ratioText;
        const char* shop;
        const char* shopText;
    };
    for (const Case& c : {Case{12.5, "(比例12.50%)", "衣见倾心", "来自:衣见倾心"},
                          Case{0, "(比例0.00%)", "", ""}, Case{3.456, "(比例3.46%)", " ", "来自: "}}) {
        SCOPED_TRACE(c.ratioText);
        EXPECT_EQ(MyFootPrintCell::rebatePercentageText(c.ratio), QString::fromUtf8(c.ratioText));
        EXPECT_EQ(MyFootPrintCell::fromShopText(QString::fromUtf8(c.shop)), QString::fromUtf8(c.shopText));
    }
}

class MyFootPrintViewControllerTest : public UiTest
{
protected:
    void SetUp() override
    {
        UiTest::SetUp();
        Configuration::shared().set(QStringLiteral("baseUrl"), server.baseUrl());
        server.setReply(MyFootPrintViewController::kRequest, Reply::json(kPage));
        // The record request only needs to succeed; its reply carries no data.
        server.setReply(GoodsFootPrint::kRequest, Reply::json(R"({"success":1})"));
        nav = setRoot(std::make_unique<NavigationController>(std::make_unique<SuperViewController>()));
    }

    void TearDown() override
    {
        settle();
        UiTest::TearDown();
    }

    static void settle()
    {
        // Done once HttpClient has no QNetworkReply children left; processEvents then lets the
        // last reply's handlers run.
        waitFor([] { return HttpClient::sharedManager().findChildren<QNetworkReply*>().isEmpty(); });
        processEvents();
    }

    MyFootPrintViewController* open()
    {
        auto list = std::make_unique<MyFootPrintViewController>();
        MyFootPrintViewController* shown = list.get();
        nav->pushViewController(std::move(list), false);
        // kPage holds two goods, so two rows mean the page has been applied.
        waitFor([&] { return shown->rowCount() == 2; });
        return shown;
    }

    ScriptedServer server;
    NavigationController* nav = nullptr;
};

TEST_F(MyFootPrintViewControllerTest, ARowShowsTheGoodItsRebateAndWhenItWasSeen)
{
    // Sets the CustomUnit setting before opening; the rebate texts expected below end in that
    // unit.
    UserDefaults::standardUserDefaults().setObject(QStringLiteral("元"), QStringLiteral("CustomUnit"));
    open();
    for (const char* text : {"纯棉短袖T恤", "￥39.90", "返2.10元", "(比例12.50%)", "来自:衣见倾心",
                             "首次查看12-14 09:30", "最后查看12-14 20:05", "返5.00元", "(比例0.00%)"})
        EXPECT_TRUE(shows(QString::fromUtf8(text))) << text;
    // The second good has an empty shop, so no row may show the bare prefix.
    EXPECT_FALSE(shows(QStringLiteral("来自:")));
}

TEST_F(MyFootPrintViewControllerTest, RowsOpenByTheGoodsOpenRule)
{
    MyFootPrintViewController* list = open();
    // The first good has a kelm_id, and selecting it opens ALBBDetailsViewController with its
    // goods id and kelm id.
    list->tableViewDidSelectRowAtIndexPath(0);
    auto* buy = qobject_cast<ALBBDetailsViewController*>(nav->topViewController());
    ASSERT_NE(buy, nullptr);
    EXPECT_EQ(buy->goodsId(), QStringLiteral("10001"));
    EXPECT_EQ(buy->kelmId(), QStringLiteral("550001"));
    // Popping and settling first means the request count below starts after every earlier request
    // has finished.
    nav->popViewController(false);
    settle();

    const int before = server.requestCount();
    // The second good has a jd_url, so it opens the web controller on that URL instead.
    list->tableViewDidSelectRowAtIndexPath(1);
    auto* web = qobject_cast<secondViewController*>(nav->topViewController());
    ASSERT_NE(web, nullptr);
    EXPECT_EQ(web->url(), QStringLiteral("http://127.0.0.1:9/?mod=wap&act=jd&ctrl=item&id=7"));
    ASSERT_TRUE(waitFor([&] { return server.requestCount() > before; }));
    EXPECT_EQ(server.requests().at(before).requestString, GoodsFootPrint::kRequest);
    // The second good has no goodsid field, yet the record request carries 10002, its id.
    EXPECT_EQ(server.requests().at(before).field(QStringLiteral("goodsid")), QStringLiteral("10002"));
}
