/*
 * End-to-end tests against a sandbox server that carries a seeded distributor. The first test
 * reads the distributor's accumulated commission, logs in as a referred buyer and buys a good
 * through the trade web pages. It then switches back to the distributor and expects a higher
 * figure. The second test binds a long account and measures the withdrawal page's layout on a
 * narrow screen by running script in its web view. The token stored with LoginToken decides whose
 * data each request returns, so the order in which tokens are stored matters.
 */
#include "account/UserUpdate.h"
#include "catalogue/ALBBDetailsViewController.h"
#include "catalogue/CouponRule.h"
#include "catalogue/HomeViewController.h"
#include "earnings/DisCenterViewController.h"
#include "earnings/DrawViewController.h"
#include "platform/sdk/TradeSdk.h"
#include "platform/sdk/TradeWebViewController.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/WebView.h"
#include "platform/ui/Window.h"
#include "service/JsonValue.h"
#include "service/LoginToken.h"
#include "service/Times.h"
#include "service/XYNetworkAPI.h"
#include "support/SandboxUiTest.h"

namespace {
// Wait limit in milliseconds for each server-backed page or request.
constexpr int kPageMs = 20000;
// The seeded distributor and the user who joined through the distributor.
const QString kDemoToken = QStringLiteral("3f2a9c7b51e84d06a1c5b9e7d2f04a68");
} // namespace

// A referred user buys a good on the marketplace through the app; the referrer's distribution centre
// then counts the commission.
class DistributionRoadEndToEndTest : public SandboxUiTest
{
protected:
    void SetUp() override
    {
        SandboxUiTest::SetUp();
        // Points the trade pages at the sandbox, so the marketplace pages and the purchase are
        // answered there; TearDown clears it again.
        TradeSdk::shared().setMarketplaceUrl(QUrl(sandbox_.origin() + QStringLiteral("/")));
    }

    void TearDown() override
    {
        TradeSdk::shared().setMarketplaceUrl({});
        SandboxUiTest::TearDown();
    }

    QString accumulated()
    {
        // A fresh centre for each reading, so the figure comes from a new request made with
        // whichever token is stored now.
        auto screen = std::make_unique<DisCenterViewController>();
        DisCenterViewController* centre = screen.get();
        nav_->pushViewController(std::move(screen), false);
        // The label is read once the model has a commission value; the screen is then popped so
        // the home screen is back on top.
        waitFor([&] { return !centre->model().lj_commission.isEmpty(); }, kPageMs);
        const QString figure = findLabelText(QStringLiteral("totalMoneyLabel"));
        nav_->popViewController(false);
        processEvents();
        return figure;
    }

    void buyTheFirstGoodWithoutCoupon(HomeViewController* home)
    {
        ASSERT_TRUE(waitFor([&] { return !home->dataArray().isEmpty(); }, kPageMs));
        int good = -1;
        // good keeps the first index whose shop_id is not "3" and which has no coupon by
        // hasCoupon; if none matches it stays -1 and the assert stops the test.
        for (int i = 0; i < home->dataArray().size() && good < 0; ++i) {
            const XYRebatesModel& item = home->dataArray().at(i);
            if (item.shop_id != QStringLiteral("3") && !hasCoupon(item.yhq_price))
                good = i;
        }
        ASSERT_GE(good, 0);
        home->collectionViewDidSelectItemAtIndexPath(home->collectionView(), good);
        ASSERT_TRUE(
            waitFor([&] { return qobject_cast<TradeWebViewController*>(nav_->topViewController()); }));
        auto* trade = qobject_cast<TradeWebViewController*>(nav_->topViewController());
        // Waits for both the expected title and the end of loading, so the script clicks below act
        // on a finished page.
        const auto showsPage = [&](const QString& title) {
            return waitFor([&] { return trade->title() == title && !trade->webView()->isLoading(); },
                           kPageMs);
        };
        ASSERT_TRUE(showsPage(QStringLiteral("商品详情")));
        trade->webView()->evaluateJavaScript(QStringLiteral("document.getElementById('buyNow').click()"));
        ASSERT_TRUE(showsPage(QStringLiteral("确认订单")));
        trade->webView()->evaluateJavaScript(QStringLiteral("document.getElementById('pay').click()"));
        // After paying, the stack is expected to return to the home screen alone.
        ASSERT_TRUE(waitFor([&] { return nav_->viewControllers().size() == 1; }, kPageMs));
        // Waits for the sandbox to log the order record, so the commission request made next is
        // answered after the purchase is counted.
        ASSERT_TRUE(sandbox_.waitForRequestLog(QStringLiteral("act=tborder&ctrl=record"), kPageMs));
    }

    NavigationController* nav_ = nullptr;
};

TEST_F(DistributionRoadEndToEndTest, AReferredUsersPurchaseRaisesTheReferrersCommission)
{
    auto screen = std::make_unique<HomeViewController>();
    HomeViewController* home = screen.get();
    nav_ = setRoot(std::make_unique<NavigationController>(std::move(screen)));
    LoginToken::store(kDemoToken);
    const QString before = accumulated();
    EXPECT_EQ(before, QStringLiteral("累计佣金:166.77元"));

    const QString buyer = logIn(QStringLiteral("13700137000"), QStringLiteral("qwe123"));
    ASSERT_FALSE(buyer.isEmpty());
    LoginToken::store(buyer);
    buyTheFirstGoodWithoutCoupon(home);

    // The sandbox answers one request at a time: the centre's request comes after the record.
    LoginToken::store(kDemoToken);
    const QString after = accumulated();
    ASSERT_TRUE(after.startsWith(QStringLiteral("累计佣金:")));
    // Drops the five-character prefix checked above and the one character after the number;
    // "累计佣金:166.77元" becomes 166.77.
    const double raised = after.mid(5).chopped(1).toDouble();
    EXPECT_GT(raised, 166.77) << after.toStdString();
}

// On the narrow screen a long Alipay account wraps inside the withdrawal card, its label beside it as
// wide as the other labels: the account's width squeezed "支付宝" into a column and ran past the card.
TEST_F(DistributionRoadEndToEndTest, ALongAlipayAccountWrapsInsideTheWithdrawalCard)
{
    // The narrow screen is set before the page is created, so the layout is computed at this
    // width.
    window().setScreenSize({320, 568});
    LoginToken::store(kDemoToken);
    bool bound = false;
    // Binds the long account for the distributor; both the success and the failure callback end
    // the wait, so the test goes on to measure either way.
    XYNetworkAPI::sharedManager().postResultWithParameter(
        UserUpdate::fields(
            {{QStringLiteral("zfb_au"), QStringLiteral("zhangsan.a.very.long.alipay.acct@example-mail.com")},
             {QStringLiteral("realname"), QStringLiteral("张三")}}),
        UserUpdate::requestString(), [&](const JsonValue&) { bound = true; },
        [&](const QString&) { bound = true; });
    ASSERT_TRUE(waitFor([&] { return bound; }, kPageMs));

    auto screen = std::make_unique<DrawViewController>();
    DrawViewController* draw = screen.get();
    draw->setUrl(sandbox_.baseAddress() + QStringLiteral("mod=wap&act=drawals&ctrl=withdrawal&token=") +
                 kDemoToken);
    nav_ = setRoot(std::make_unique<NavigationController>(std::move(screen)));
    // Returns the label width, the account field's right edge and the card's right edge, joined by
    // commas, or an empty string while the field does not exist yet.
    const QString measure =
        QStringLiteral("(function(){var a=document.getElementById('alipay');if(!a)return '';"
                       "var l=a.parentNode.querySelector('label').getBoundingClientRect();"
                       "var c=a.closest('.card').getBoundingClientRect();var r=a.getBoundingClientRect();"
                       "return [Math.round(l.width),Math.round(r.right),Math.round(c.right)].join(',');})()");
    QStringList figures;
    // The script is run again on each poll; SkipEmptyParts turns an empty result into an empty
    // list, so polling continues until all three figures arrive.
    ASSERT_TRUE(waitFor(
        [&] {
            draw->webView()->evaluateJavaScript(measure, [&](const QVariant& result) {
                figures = result.toString().split(QLatin1Char(','), Qt::SkipEmptyParts);
            });
            processEvents();
            return figures.size() == 3;
        },
        kPageMs));
    EXPECT_EQ(figures.at(0), QStringLiteral("80")) << "the label keeps its width";
    EXPECT_LE(figures.at(1).toInt(), figures.at(2).toInt()) << "the account stays inside the card";
}
