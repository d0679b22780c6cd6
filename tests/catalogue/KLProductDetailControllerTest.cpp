/*
 * Tests for the product detail page reached from a goods list, built on GoodsScreenTest's list,
 * stack and scripted server. Replies are the recorded detail JSON, with fields changed or removed
 * by detailWith. SetUp stores a contact URL in user defaults and replaces the trade show hook with
 * one that records each page value and pushes a plain page onto the stack it is given. open
 * scripts the detail reply, asks the list for good 10231 and waits for the HUD to leave progress,
 * or, for a held reply, only for the request to be sent. presentedPage checks the bar of whatever
 * the stack presents and returns its root page.
 */
#include "catalogue/KLProductDetailController.h"

#include "GoodsScreenTest.h"
#include "catalogue/ALBBDetailsViewController.h"
#include "catalogue/CatalogueScenes.h"
#include "catalogue/KLProductDetailHeaderSubview.h"
#include "kit/KLTipsView.h"
#include "kit/MyWebViewController.h"
#include "kit/ProductDetailRoute.h"
#include "kit/XYNavigationController.h"
#include "platform/foundation/UserDefaults.h"
#include "platform/sdk/ShareSdk.h"
#include "platform/ui/Carousel.h"
#include "platform/ui/Hud.h"
#include "platform/ui/NavigationBar.h"
#include "service/InvitationLink.h"
#include "service/SdkKeys.h"
#include "service/ServerSettings.h"

#include <QAbstractButton>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>

namespace {
const QString kDetail = kGoodsDetailRequest;
// Stored under ServerSettings::kContactUs in SetUp; the service button opens exactly this URL.
const QString kContactUs = QStringLiteral("http://127.0.0.1:9/?mod=wap&act=other&ctrl=kefu");

// The recorded reply of a coupon good.
QJsonObject recordedReply()
{
    // Reads goods_detail.json from the test data folder; a file that cannot be opened fails the
    // test.
    QFile file(QStringLiteral(REBATE_TEST_DATA "/goods_detail.json"));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly));
    return QJsonDocument::fromJson(file.readAll()).object();
}

// Overwrites or adds the given data fields, then deletes the removed ones; e.g. detailWith({},
// {"images"}) is the recorded reply without its images.
QJsonObject detailWith(const QJsonObject& changes, const QStringList& removed = {})
{
    QJsonObject reply = recordedReply();
    QJsonObject data = reply.value(QStringLiteral("data")).toObject();
    for (auto it = changes.begin(); it != changes.end(); ++it)
        data.insert(it.key(), it.value());
    for (const QString& key : removed)
        data.remove(key);
    reply.insert(QStringLiteral("data"), data);
    return reply;
}

ScriptedServer::Reply json(const QJsonObject& reply)
{
    return ScriptedServer::Reply::json(QJsonDocument(reply).toJson(QJsonDocument::Compact));
}

QStringList toastTexts()
{
    QStringList texts;
    // Texts of the tips visible at the time of the call, in the order visibleTips() gives them.
    for (const KLTipsView* tip : KLTipsView::visibleTips())
        texts.append(tip->tipLabel()->text());
    return texts;
}
} // namespace

// The detail page opened from a goods list, as the user reaches it, against a scripted service.
class KLProductDetailControllerTest : public GoodsScreenTest
{
protected:
    void SetUp() override
    {
        GoodsScreenTest::SetUp();
        registerCatalogueScenes();
        UserDefaults::standardUserDefaults().setObject(kContactUs, ServerSettings::kContactUs);
        // Like the trade SDK, the trade's own screen goes above the page that hands it over.
        MyWebViewController::setTradeShow([this](ViewController* parent, const TradePage& page,
                                                 const TradeShowParams&, TradeSdk::Success,
                                                 TradeSdk::Failure) {
            // Records the page value each time the hook runs; only a NavigationController parent
            // gets the extra page pushed.
            tradePages.append(page.value);
            if (auto* stack = qobject_cast<NavigationController*>(parent))
                stack->pushViewController(std::make_unique<ViewController>(), false);
        });
    }

    void TearDown() override
    {
        // Both hooks are reset so the next test starts with the default trade show and detail
        // route.
        MyWebViewController::setTradeShow({});
        ProductDetailRoute::setFactory({});
        GoodsScreenTest::TearDown();
    }

    // Opens the good's page and lets the reply in (or, for a held reply, only the request out).
    KLProductDetailController* open(const ScriptedServer::Reply& reply, const QString& couponDes = {},
                                    const QString& couponUrl = {})
    {
        server.setReply(kDetail, reply);
        list->goToProductDetailsWithId(QStringLiteral("10231"), couponDes, couponUrl);
        auto* detail = qobject_cast<KLProductDetailController*>(nav->topViewController());
        EXPECT_NE(detail, nullptr);
        // An answered reply is waited for by the HUD leaving its progress kind; a held one only by
        // the request reaching the server.
        if (reply.answered)
            EXPECT_TRUE(waitFor([] { return Hud::progress().kind() != Hud::Kind::Progress; }));
        else
            EXPECT_TRUE(waitFor([&] { return !requestsOf(kDetail).isEmpty(); }));
        return detail;
    }

    KLProductDetailController* open(const QJsonObject& reply) { return open(json(reply)); }

    // Looked up by object name in the whole window, so it is null once the tool bar is deleted.
    QWidget* toolBar() { return window().findChild<QWidget*>(QStringLiteral("productDetailToolView")); }
    bool toolBarShows() { return toolBar() && toolBar()->isVisible(); }

    // The root of what the list's stack presents, always in the app's own navigation controller: a
    // white, opaque bar with a 17-point black title.
    ViewController* presentedPage() const
    {
        // Anything other than an XYNavigationController counts as nothing presented, and returns
        // null before the bar checks run.
        auto* presented = qobject_cast<XYNavigationController*>(nav->presentedViewController());
        if (!presented)
            return nullptr;
        const NavigationBar* bar = presented->navigationBar();
        EXPECT_FALSE(bar->isTranslucent());
        EXPECT_EQ(bar->barTintColor(), QColor(Qt::white));
        EXPECT_EQ(bar->titleFont().pixelSize(), 17);
        return presented->viewControllers().value(0);
    }

    void dismissPresented()
    {
        nav->dismissViewController(false);
        processEvents();
    }

    // Taps the coupon row, scrolled into view as the user would.
    bool tapCouponRow(KLProductDetailController* detail)
    {
        QWidget* row = detail->headerView()->headerSubview()->couponView();
        TableView* table = detail->tabelView();
        // The row's rect is mapped into the table's content view, so the table scrolls just far
        // enough to show it.
        table->scrollRectToVisible(QRect(row->mapTo(table->contentView(), QPoint(0, 0)), row->size()));
        return tap(row);
    }

    // Two seconds is enough for the tips to go, so they do not spill into the next case.
    void letToastsGo() { advance(2000); }

    QStringList tradePages;
};

TEST_F(KLProductDetailControllerTest, OnlyTheTextOneIsASuccessOfTheDetailReply)
{
    struct Case
    {
        const char* what;
        QJsonValue success;
        bool built;
    };
    // Only the text "1" builds the page; the number 1 and the text "0" leave it empty and show the
    // reply's msg as a tip.
    for (const Case& c : {Case{"text 1", QStringLiteral("1"), true}, Case{"number 1", 1, false},
                          Case{"text 0", QStringLiteral("0"), false}}) {
        SCOPED_TRACE(c.what);
        QJsonObject reply = recordedReply();
        reply.insert(QStringLiteral("success"), c.success);
        reply.insert(QStringLiteral("msg"), QStringLiteral("商品已下架"));
        KLProductDetailController* detail = open(reply);

        EXPECT_EQ(detail->model().has_value(), c.built);
        EXPECT_EQ(detail->title(), c.built ? QStringLiteral("商品详情") : QString());
        EXPECT_EQ(shows(QStringLiteral("立即抢购")), c.built);
        EXPECT_EQ(toolBarShows(), c.built);
        EXPECT_EQ(toastTexts(), c.built ? QStringList() : QStringList{QStringLiteral("商品已下架")});
        EXPECT_FALSE(Hud::progress().isVisible());

        nav->popViewController(false);
        processEvents();
        letToastsGo();
    }
    // One detail request per case, three in all, each sending exactly the fields gid, sign and
    // time.
    const QList<ScriptedServer::Request> sent = requestsOf(kDetail);
    ASSERT_EQ(sent.size(), 3);
    EXPECT_EQ(sent.first().field(QStringLiteral("gid")), QStringLiteral("10231"));
    QStringList fields;
    for (const auto& [name, value] : sent.first().formFields)
        fields.append(name);
    // Sorted because only the set of field names is checked, not their order.
    fields.sort();
    EXPECT_EQ(fields, (QStringList{"gid", "sign", "time"}));
}

// The opener's coupon texts are kept, but the page shows the goods' own coupon.
TEST_F(KLProductDetailControllerTest, ShowsTheGoodsAndRegistersTheSharePlatformsWithTheInvitationLink)
{
    // The nickname and tid saved here feed the invitation link, which must carry tid=88.
    UserDefaults::standardUserDefaults().setObject(QStringLiteral("小美"), QStringLiteral("nickname"));
    UserDefaults::standardUserDefaults().setObject(QStringLiteral("88"), QStringLiteral("tid"));
    KLProductDetailController* detail =
        open(json(recordedReply()), QStringLiteral("领券立减"), QStringLiteral("http://127.0.0.1:9/other"));
    EXPECT_EQ(detail->gid(), QStringLiteral("10231"));
    EXPECT_EQ(detail->couponDes(), QStringLiteral("领券立减"));
    EXPECT_EQ(detail->couponUrl(), QStringLiteral("http://127.0.0.1:9/other"));

    for (const char* text :
         {"夏季纯棉短袖T恤男宽松圆领半袖 潮流百搭青年打底衫", "￥59.90", "￥129.00", "支付59.90元",
          "券抵10.00元", "已抢3287件", "浙江杭州", "满59元减10元", "客服", "领10.00券"})
        EXPECT_TRUE(shows(QString::fromUtf8(text))) << text;
    EXPECT_EQ(detail->headerView()->cycleView()->numberOfImages(), 3);

    const ShareSdk& share = ShareSdk::shared();
    EXPECT_EQ(share.weChat().appId, SdkKeys::weChatAppId());
    EXPECT_EQ(share.qq().appId, SdkKeys::qqAppId());
    EXPECT_EQ(share.sina().appId, SdkKeys::weiboAppKey());
    for (const ShareSdk::PlatformConfig& platform : {share.weChat(), share.sina(), share.qq()})
        EXPECT_EQ(platform.url, invitationLink());
    EXPECT_TRUE(invitationLink().contains(QStringLiteral("tid=88")));
    EXPECT_TRUE(share.supportsQQWebView());
}

TEST_F(KLProductDetailControllerTest, TheCouponButtonNamesTheAmountOnlyForGoodsWithACoupon)
{
    struct Case
    {
        const char* price;
        const char* title;
    };
    // "0.0" still names its amount, while "0.00", an empty or blank text and an absent field all
    // give "暂无券领".
    for (const Case& c : {Case{"10.00", "领10.00券"}, Case{"0.0", "领0.0券"}, Case{"0.00", "暂无券领"},
                          Case{"", "暂无券领"}, Case{" \t", "暂无券领"}, Case{nullptr, "暂无券领"}}) {
        SCOPED_TRACE(c.price ? c.price : "absent");
        KLProductDetailModel model;
        if (c.price)
            model.yhq_price = QString::fromUtf8(c.price);
        EXPECT_EQ(KLProductDetailController::couponButtonTitle(model), QString::fromUtf8(c.title));
    }

    // A reply without yhq_price gives the fallback button title and a row showing "券抵0元".
    open(detailWith({}, {QStringLiteral("yhq_price")}));
    EXPECT_EQ(findButton(QStringLiteral("couponButton"))->text(), QStringLiteral("暂无券领"))
        << "a reply without the amount never shows 领(null)券";
    EXPECT_TRUE(shows(QStringLiteral("券抵0元")));
}

TEST_F(KLProductDetailControllerTest, ServiceAndBuyOpenTheirPagesOverTheDetailWhichHidesItsToolBar)
{
    KLProductDetailController* detail = open(recordedReply());

    // The service page is presented over the detail and also passed to the trade hook, and the
    // tool bar is hidden until it is dismissed.
    ASSERT_TRUE(tap(findVisible(QStringLiteral("客服"))));
    auto* service = dynamic_cast<MyWebViewController*>(presentedPage());
    ASSERT_NE(service, nullptr);
    EXPECT_EQ(service->openUrl(), kContactUs);
    EXPECT_EQ(tradePages, QStringList{kContactUs});
    EXPECT_FALSE(toolBarShows()) << "the tool bar never covers the page above the detail";
    dismissPresented();
    EXPECT_TRUE(toolBarShows());

    ASSERT_TRUE(tapButton(QStringLiteral("立即抢购")));
    auto* buy = qobject_cast<ALBBDetailsViewController*>(presentedPage());
    ASSERT_NE(buy, nullptr);
    // The buy page gets the item id from the recorded reply, the good's id, and an empty high
    // commission url.
    EXPECT_EQ(buy->kelmId(), QStringLiteral("585321907264"));
    EXPECT_EQ(buy->goodsId(), QStringLiteral("10231"));
    EXPECT_TRUE(buy->highcommission_url().isEmpty());
    EXPECT_FALSE(toolBarShows());
    dismissPresented();
    EXPECT_EQ(nav->topViewController(), detail);
    EXPECT_TRUE(toolBarShows());
}

TEST_F(KLProductDetailControllerTest, CouponRowAndButtonOpenTheCouponsPageOrSayThereIsNone)
{
    const QString couponPage = QStringLiteral("http://127.0.0.1:9/?mod=wap&act=coupon&ctrl=take&gid=10231");
    // An empty yhq_span shows "暂无优惠券" in the row, yet row and button both still open the coupon
    // page built from gid, giving two trade hook calls.
    KLProductDetailController* detail = open(detailWith({{QStringLiteral("yhq_span"), QString()}}));
    EXPECT_EQ(detail->headerView()->headerSubview()->couponTitleLabel()->text(),
              QStringLiteral("暂无优惠券"));
    ASSERT_TRUE(tapCouponRow(detail));
    auto* coupon = dynamic_cast<MyWebViewController*>(presentedPage());
    ASSERT_NE(coupon, nullptr);
    EXPECT_EQ(coupon->openUrl(), couponPage);
    dismissPresented();
    ASSERT_TRUE(tapButton(QStringLiteral("couponButton")));
    EXPECT_EQ(tradePages, (QStringList{couponPage, couponPage}));
    dismissPresented();
    nav->popViewController(false);
    processEvents();

    // A blank yhq_url opens nothing from either the row or the button, and each tap shows its own
    // "暂无优惠券" tip.
    detail = open(detailWith({{QStringLiteral("yhq_url"), QStringLiteral("  ")}}));
    ASSERT_TRUE(tapCouponRow(detail));
    ASSERT_TRUE(tapButton(QStringLiteral("couponButton")));
    EXPECT_EQ(presentedPage(), nullptr);
    EXPECT_EQ(toastTexts(), (QStringList{QStringLiteral("暂无优惠券"), QStringLiteral("暂无优惠券")}));
}

TEST_F(KLProductDetailControllerTest, ADetailWithoutImagesShowsItsMainImageAlone)
{
    const QString main = QStringLiteral("http://127.0.0.1:9/images/goods_10231_main.png");
    // With images removed, the carousel holds only the main image's URL.
    KLProductDetailController* detail = open(detailWith({}, {QStringLiteral("images")}));
    Carousel* carousel = detail->headerView()->cycleView();
    EXPECT_EQ(carousel->imageURLStringsGroup(), QStringList{main});
    EXPECT_EQ(carousel->imageViewAt(0)->imageUrl().toString(), main);
}

TEST_F(KLProductDetailControllerTest, TheToolBarGoesAwayWithThePage)
{
    open(recordedReply());
    ASSERT_TRUE(toolBarShows());
    // The tool bar is hidden as soon as back is tapped, and is deleted once two event passes have
    // run.
    ASSERT_TRUE(tapButton(SuperViewController::backButtonName()));
    EXPECT_FALSE(toolBarShows()) << "hidden as the page goes";
    processEvents();
    processEvents();
    EXPECT_EQ(toolBar(), nullptr) << "and deleted with it";
    EXPECT_EQ(nav->topViewController(), list);
}

TEST_F(KLProductDetailControllerTest, LeavingWhileTheRequestRunsDismissesTheHudAndTheLateReplyStaysSilent)
{
    // A reply that is held: the HUD shows progress until the page is popped, after which it is
    // gone.
    open(ScriptedServer::Reply::never());
    EXPECT_EQ(Hud::progress().kind(), Hud::Kind::Progress);
    nav->popViewController(true);
    processEvents();
    EXPECT_FALSE(Hud::progress().isVisible());

    server.answerHeld(kDetail, json(recordedReply()));
    // A wait that never succeeds, used as a 200 ms pause for the late reply to arrive.
    waitFor([] { return false; }, 200);
    EXPECT_EQ(toolBar(), nullptr);
    EXPECT_TRUE(toastTexts().isEmpty());
}

TEST_F(KLProductDetailControllerTest, AReplyForACoveredPageBuildsItOutOfSightAndLeavesTheOtherScreensHud)
{
    // Another page covers the detail while its request is held, and that page shows its own "加载中"
    // HUD.
    KLProductDetailController* detail = open(ScriptedServer::Reply::never());
    nav->pushViewController(std::make_unique<SuperViewController>(), false);
    processEvents();
    EXPECT_FALSE(Hud::progress().isVisible()) << "the detail's HUD went with it";
    Hud::progress().show(QStringLiteral("加载中"));

    server.answerHeld(kDetail, json(recordedReply()));
    // The late reply still builds the covered page, but its tool bar stays hidden and the other
    // page's HUD text is left alone.
    ASSERT_TRUE(waitFor([&] { return detail->model().has_value(); }));
    EXPECT_FALSE(toolBarShows());
    EXPECT_EQ(Hud::progress().text(), QStringLiteral("加载中"));

    nav->popViewController(false);
    processEvents();
    EXPECT_TRUE(toolBarShows());
}

TEST_F(KLProductDetailControllerTest, ATransportFailureSaysSoAndLeavesThePageEmpty)
{
    // A 500 leaves no model, shows the failure tip, turns the HUD to Error and creates no tool
    // bar.
    KLProductDetailController* detail = open(ScriptedServer::Reply::with("text/html", "down", 500));
    EXPECT_FALSE(detail->model().has_value());
    EXPECT_EQ(toastTexts(), QStringList{QStringLiteral("请求失败，请重试")});
    EXPECT_EQ(Hud::progress().kind(), Hud::Kind::Error);
    EXPECT_EQ(toolBar(), nullptr);
}

TEST_F(KLProductDetailControllerTest, LaysTheTableAndToolBarOutAroundTheBars)
{
    KLProductDetailController* detail = open(recordedReply());
    // The table fills 667 − 109 points; the 44-point tool bar sits at the bottom, its buttons 150
    // + 112 + 113 = 375 points wide.
    EXPECT_EQ(detail->tabelView()->geometry(), QRect(0, 0, 375, 667 - 109));
    EXPECT_EQ(detail->tabelView()->tableHeaderView(), detail->headerView());
    EXPECT_EQ(QRect(toolBar()->mapTo(&window(), QPoint(0, 0)), toolBar()->size()),
              QRect(0, 667 - 44, 375, 44));
    EXPECT_EQ(findVisible(QStringLiteral("serviceButton"))->geometry(), QRect(0, 0, 150, 44));
    EXPECT_EQ(findButton(QStringLiteral("couponButton"))->geometry(), QRect(150, 0, 112, 44));
    EXPECT_EQ(findButton(QStringLiteral("buyButton"))->geometry(), QRect(262, 0, 113, 44));
    EXPECT_EQ(detail->tabelView()->contentSize().height(), detail->headerView()->height())
        << "no rows: the table only scrolls the header";
}
