/*
 * Checks where GoodsOpenRule::openGoodsItem sends a goods item opened from the root list: nowhere
 * with an info HUD, to the JD web page, to the coupon detail page built through
 * ProductDetailRoute's factory, or to the buy page. SetUp swaps that factory for one that records
 * its three arguments in a DetailPage, and scripts a success reply for the foot print request;
 * TearDown clears the factory again. Each case opens one item and reads the second controller of
 * the navigation stack. It then pops back and dismisses the HUD, so the next case starts from the
 * bare list.
 */
#include "catalogue/GoodsOpenRule.h"

#include "GoodsScreenTest.h"
#include "catalogue/ALBBDetailsViewController.h"
#include "catalogue/GoodsFootPrint.h"
#include "catalogue/GoodsItem.h"
#include "catalogue/MyFootModel.h"
#include "catalogue/MyLikeListModel.h"
#include "catalogue/XYRebatesModel.h"
#include "kit/ProductDetailRoute.h"
#include "kit/secondViewController.h"
#include "platform/ui/Hud.h"
#include "service/LoginToken.h"

namespace {
// The JD URL that every row carries; the JD test checks that the opened page received exactly this
// string.
const QString kJdUrl = QStringLiteral("http://127.0.0.1:9/jd/item/100012");

// The coupon goods detail page as the rule reaches it.
class DetailPage : public ViewController
{
public:
    // The id, des and url the route factory was called with, in that order.
    QStringList arguments;
};

// What opened() reports, judged by the class of the controller pushed above the list.
enum class Opens { Nothing, JdPage, Detail, BuyPage };

// Only id, shop_id and yhq_price vary between rows; kelm_id, open_iid and both URLs are fixed. In
// the cases below, shop "3" with an id opens the JD page. A coupon of "20.00" or "0.0" opens the
// detail page. A coupon of "0.00", blank or null opens the buy page.
XYRebatesModel row(const QString& id, const QString& shop, const QString& coupon)
{
    XYRebatesModel model;
    model.id = id;
    model.shop_id = shop;
    model.yhq_price = coupon;
    model.kelm_id = QStringLiteral("520001");
    model.open_iid = QStringLiteral("AAHd5d");
    model.jd_url = kJdUrl;
    model.highcommission_wap_url = QStringLiteral("http://127.0.0.1:9/t?e=1");
    return model;
}
} // namespace

class GoodsOpenRuleTest : public GoodsScreenTest
{
protected:
    void SetUp() override
    {
        GoodsScreenTest::SetUp();
        // Opening a JD good sends this request; the scripted success lets it end before the base
        // fixture's TearDown waits for open replies.
        server.setReply(GoodsFootPrint::kRequest, ScriptedServer::Reply::json(R"({"success":1})"));
        // Every detail page becomes a DetailPage holding the arguments, so tests can read them
        // without the real page.
        ProductDetailRoute::setFactory([](const QString& id, const QString& des, const QString& url) {
            auto page = std::make_unique<DetailPage>();
            page->arguments = QStringList{id, des, url};
            return std::unique_ptr<ViewController>(std::move(page));
        });
    }

    void TearDown() override
    {
        // Clears the factory set in SetUp so it does not outlive this fixture.
        ProductDetailRoute::setFactory({});
        GoodsScreenTest::TearDown();
    }

    Opens opened() const
    {
        // Index 1 is the first screen pushed above the root list; value() gives null when nothing
        // was pushed.
        ViewController* pushed = nav->viewControllers().value(1);
        if (!pushed)
            return Opens::Nothing;
        if (qobject_cast<secondViewController*>(pushed))
            return Opens::JdPage;
        if (qobject_cast<ALBBDetailsViewController*>(pushed))
            return Opens::BuyPage;
        // Anything that is neither the JD page nor the buy page must be the recorded DetailPage;
        // otherwise this expectation fails, but Detail is still returned.
        EXPECT_NE(dynamic_cast<DetailPage*>(pushed), nullptr);
        return Opens::Detail;
    }

    void backToTheList()
    {
        // Pops without animation, dismisses the HUD and runs queued events, so the next case sees
        // only the list and no leftover HUD.
        nav->popToRootViewController(false);
        Hud::progress().dismiss();
        processEvents();
    }
};

TEST_F(GoodsOpenRuleTest, EachGoodGoesWhereItsFieldsSay)
{
    struct Case
    {
        const char* what;
        GoodsItem item;
        Opens opens;
    };
    // A null QString id, as opposed to the empty literal of the first case; both must open
    // nothing.
    XYRebatesModel absentId = row(QString(), QStringLiteral("1"), QStringLiteral("0.00"));
    const Case cases[] = {
        {"empty id", GoodsItem::of(row(QStringLiteral(""), QStringLiteral("1"), QString())), Opens::Nothing},
        {"absent id", GoodsItem::of(absentId), Opens::Nothing},
        {"JD without id", GoodsItem::of(row(QStringLiteral(""), QStringLiteral("3"), QString())),
         Opens::Nothing},
        {"JD", GoodsItem::of(row(QStringLiteral("7"), QStringLiteral("3"), QStringLiteral("20.00"))),
         Opens::JdPage},
        {"coupon", GoodsItem::of(row(QStringLiteral("7"), QStringLiteral("2"), QStringLiteral("20.00"))),
         Opens::Detail},
        {"coupon 0.0", GoodsItem::of(row(QStringLiteral("7"), QStringLiteral("1"), QStringLiteral("0.0"))),
         Opens::Detail},
        {"no coupon", GoodsItem::of(row(QStringLiteral("7"), QStringLiteral("1"), QStringLiteral("0.00"))),
         Opens::BuyPage},
        {"blank coupon", GoodsItem::of(row(QStringLiteral("7"), QStringLiteral("1"), QStringLiteral(" \t"))),
         Opens::BuyPage},
        {"absent coupon", GoodsItem::of(row(QStringLiteral("7"), QStringLiteral("1"), QString())),
         Opens::BuyPage},
        {"product list row without open_iid",
         [] {
             XYRebatesModel model = row(QStringLiteral("7"), QStringLiteral("1"), QString());
             // A row that would otherwise reach the buy page; given only spaces as open_iid, the
             // product-list form opens nothing.
             model.open_iid = QStringLiteral("  ");
             return GoodsItem::ofProductListRow(model);
         }(),
         Opens::Nothing},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Counts calls of the callback passed to openGoodsItem. It must run once on the detail and
        // buy page paths and never on the others, the JD path included.
        int before = 0;
        GoodsOpenRule::openGoodsItem(*list, c.item, [&before] { ++before; });
        EXPECT_EQ(opened(), c.opens);
        EXPECT_EQ(before, c.opens == Opens::Detail || c.opens == Opens::BuyPage ? 1 : 0)
            << "the lists' own step runs on the roads to the detail and the buy page";
        // Every case that opens nothing shows the same info HUD text.
        if (c.opens == Opens::Nothing) {
            EXPECT_EQ(Hud::progress().kind(), Hud::Kind::Info);
            EXPECT_EQ(Hud::progress().text(), QStringLiteral("您访问的商品不存在~"));
        }
        if (c.opens == Opens::JdPage || c.opens == Opens::BuyPage) {
            // The JD and buy pages hide the bottom bar when pushed; the DetailPage here is the
            // test's own, so it is not checked.
            EXPECT_TRUE(nav->viewControllers().value(1)->hidesBottomBarWhenPushed());
        }
        backToTheList();
    }
}

TEST_F(GoodsOpenRuleTest, TheDetailAndTheBuyPageGetTheGoodsIds)
{
    GoodsOpenRule::openGoodsItem(
        *list, GoodsItem::of(row(QStringLiteral("7"), QStringLiteral("1"), QStringLiteral("5.00"))));
    auto* detail = dynamic_cast<DetailPage*>(nav->topViewController());
    ASSERT_NE(detail, nullptr);
    // For a coupon row, only the id reaches the factory; des and url stay null.
    EXPECT_EQ(detail->arguments, (QStringList{QStringLiteral("7"), QString(), QString()}));
    backToTheList();

    // The favourites, the foot prints and the product list open the buy page alike but for the item id.
    MyLikeListModel like;
    like.id = QStringLiteral("8");
    like.kelm_id = QStringLiteral("520008");
    like.highcommission_wap_url = QStringLiteral("http://127.0.0.1:9/t?e=8");
    // The foot print model gets no URL, so its buy page's highcommission_url is expected empty.
    MyFootModel foot;
    foot.id = QStringLiteral("9");
    foot.kelm_id = QStringLiteral("520009");
    XYRebatesModel searched = row(QStringLiteral("10"), QStringLiteral("2"), QStringLiteral("0.00"));
    struct Case
    {
        GoodsItem item;
        const char* goodsId;
        const char* kelmId;
        const char* url;
    };
    const Case cases[] = {
        {GoodsItem::of(like), "8", "520008", "http://127.0.0.1:9/t?e=8"},
        {GoodsItem::of(foot), "9", "520009", ""},
        {GoodsItem::ofProductListRow(searched), "10", "AAHd5d", "http://127.0.0.1:9/t?e=1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.goodsId);
        GoodsOpenRule::openGoodsItem(*list, c.item);
        auto* buy = qobject_cast<ALBBDetailsViewController*>(nav->topViewController());
        ASSERT_NE(buy, nullptr);
        EXPECT_EQ(buy->goodsId(), QString::fromUtf8(c.goodsId));
        EXPECT_EQ(buy->kelmId(), QString::fromUtf8(c.kelmId));
        EXPECT_EQ(buy->highcommission_url(), QString::fromUtf8(c.url));
        backToTheList();
    }
}

TEST_F(GoodsOpenRuleTest, AJdGoodOpensItsPageSendsAFootPrintAndRemindsALoggedOutUserASecondLater)
{
    struct Case
    {
        QString token; // null: none stored
        bool reminded;
    };
    // A null token removes any stored token; the blank and real tokens are stored as given. Only
    // the null and blank ones lead to the reminder.
    const Case cases[] = {{QString(), true}, {QStringLiteral("  "), true}, {QStringLiteral("tok-1"), false}};
    // A running total across cases, because the server keeps every request: the first case expects
    // 1, the third 3.
    int footPrints = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.token.toStdString());
        if (c.token.isNull())
            LoginToken::remove();
        else
            LoginToken::store(c.token);
        GoodsOpenRule::openGoodsItem(*list,
                                     GoodsItem::of(row(QStringLiteral("7"), QStringLiteral("3"), QString())));
        auto* page = qobject_cast<secondViewController*>(nav->topViewController());
        ASSERT_NE(page, nullptr);
        EXPECT_EQ(page->url(), kJdUrl);
        EXPECT_TRUE(page->hidesBottomBarWhenPushed());
        // serverSees waits for exactly one more request and fails if more arrived.
        ASSERT_TRUE(serverSees(++footPrints));
        const ScriptedServer::Request sent = server.requests().last();
        EXPECT_EQ(sent.requestString, GoodsFootPrint::kRequest);
        EXPECT_EQ(sent.field(QStringLiteral("goodsid")), QStringLiteral("7"));
        // The token field carries the stored token as stored, blank included; with none stored it
        // reads as a null string.
        EXPECT_EQ(sent.field(QStringLiteral("token")), c.token.isNull() ? QString() : c.token);

        // The reminder comes even when the user has left the page by then.
        nav->popViewController(false);
        // Clears any HUD left from opening, so the checks below see only the reminder.
        Hud::progress().dismiss();
        // One millisecond short of kLoginReminderDelayMs, the HUD must still be hidden. The last
        // millisecond shows it only for a null or blank token.
        advance(GoodsOpenRule::kLoginReminderDelayMs - 1);
        EXPECT_FALSE(Hud::progress().isVisible());
        advance(1);
        EXPECT_EQ(Hud::progress().isVisible(), c.reminded);
        if (c.reminded) {
            EXPECT_EQ(Hud::progress().text(),
                      QStringLiteral("您当前处于未登录状态，登录之后购买才可以获得返利哦~"));
        }
        backToTheList();
    }
}
