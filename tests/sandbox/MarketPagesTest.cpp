/*
 * Drives the sandbox's marketplace pages through the test client: item detail, cart, checkout and
 * login. Pages are fetched by addresses MarketplacePages builds from the server's origin, links
 * are taken from the returned HTML by element id, and the checkout's pay, fail and cancel links
 * are read back with TradeEnding to get the order ids each checkout made. The client's cookie jar
 * carries the web session between requests, so signInWebSession must run before a checkout whose
 * orders should belong to a user. Recorded orders are read back through the signed getOrder route.
 */
#include "SandboxServerFixture.h"
#include "platform/sdk/MarketplacePages.h"
#include "platform/sdk/TradeEnding.h"
#include "sandbox/data/Accounts.h"
#include "sandbox/goods/GoodsCatalogue.h"

#include <QDir>
#include <QJsonArray>
#include <QRegularExpression>

namespace {
// Compared as exact text, so a page sent with another charset or spelling fails.
const QString kHtml = QStringLiteral("text/html; charset=utf-8");

// The first Taobao or Tmall good with a coupon, and the first without.
const SampleGood& marketGood(bool withCoupon)
{
    // The search runs in catalogue order, so each call with the same flag returns the same good.
    // Throwing rather than returning makes a catalogue without such a good stop the test at once.
    for (const SampleGood& good : GoodsCatalogue::shared().goods()) {
        if (!good.isJd() && good.hasCoupon() == withCoupon)
            return good;
    }
    throw std::logic_error("the catalogue has no such good");
}

// The address of the element with that id, as the page's links have it.
QUrl hrefOf(const QString& html, const QString& id)
{
    // Matches an id attribute followed directly by href. An element whose attributes come in
    // another order, or with other text between them, is not found; the captured text is then
    // empty and an empty QUrl comes back.
    const QRegularExpression link(QStringLiteral("id=\"%1\" href=\"([^\"]*)\"").arg(id));
    const QString href = link.match(html).captured(1);
    // HTML writes & inside attributes as &amp;, so turning it back gives the query the server
    // reads: a=1&amp;b=2 becomes a=1&b=2.
    return QUrl(QString(href).replace(QStringLiteral("&amp;"), QStringLiteral("&")));
}
} // namespace

class MarketPagesTest : public SandboxServerFixture
{
protected:
    void SetUp() override
    {
        SandboxServerFixture::SetUp();
        startServer();
    }

    SandboxReply page(const char* request, const MarketplacePages::QueryItems& items = {})
    {
        return client().get(MarketplacePages::address(QUrl(server().origin()), request, items).toString());
    }

    QString checkoutOf(const SampleGood& good)
    {
        // Each call opens a new checkout, and with it new order ids, as the checkout buttons test
        // requires.
        const SandboxReply reply = page("mod=market&act=trade&ctrl=confirm", {{"id", good.kelmId}});
        EXPECT_EQ(reply.contentType, kHtml);
        return QString::fromUtf8(reply.body);
    }

    SandboxReply follow(const QUrl& link)
    {
        // Resolving against the origin turns the relative hrefs taken from pages into full
        // addresses; an absolute link is left as it is.
        return client().get(QUrl(server().origin()).resolved(link).toString());
    }

    std::optional<TradeEnding> endingOf(const QString& html, const QString& button)
    {
        // The result comes from TradeEnding::fromUrl on the button's href; a missing button hands
        // it an empty URL.
        return TradeEnding::fromUrl(hrefOf(html, button));
    }

    // Opens the hidden session page with the token, which ties the client's web session to its user.
    void signInWebSession(const QString& token)
    {
        // An ASSERT inside a void helper only leaves this helper; the calling test goes on unless
        // it checks HasFatalFailure.
        ASSERT_EQ(client()
                      .get(server().baseAddress() + QStringLiteral("act=api&ctrl=is_app&token=") + token)
                      .status,
                  200);
    }

    QStringList recordedOrderIds()
    {
        // Lists the demo token's orders. Only each row's orderId is kept, in the order the service
        // returns them, so comparing with a checkout's id list also depends on that order.
        const QJsonObject reply =
            client()
                .postSigned(QStringLiteral("act=api&ctrl=getOrder"),
                            {{"token", QString::fromLatin1(kDemoToken)}, {"o_type", 1}, {"statu", "0"}})
                .json();
        QStringList ids;
        for (const QJsonValue& row : reply[QStringLiteral("data")].toArray())
            ids.append(row[QStringLiteral("orderId")].toString());
        return ids;
    }
};

TEST_F(MarketPagesTest, AnOrderPaidFromAServicePageGoesToTheSessionsUserOnce)
{
    // This checkout is opened before any sign-in; it is paid at the end to show that its orders
    // are claimed by no one.
    const SampleGood& good = marketGood(false);
    const QString strangersCheckout = checkoutOf(good);
    signInWebSession(QString::fromLatin1(kDemoToken));
    const QString checkout = checkoutOf(good);
    const auto paid = endingOf(checkout, QStringLiteral("pay"));
    ASSERT_TRUE(paid && paid->orderIds);

    // Following the pay link records the checkout's orders for the session's user and shows the
    // closing page with its message.
    const SandboxReply finished = follow(hrefOf(checkout, QStringLiteral("pay")));
    EXPECT_TRUE(QString::fromUtf8(finished.body).contains(QStringLiteral("请返回应用查看订单")));
    EXPECT_EQ(recordedOrderIds(), *paid->orderIds);

    // The app records what its trade screen paid as well: still one order.
    const QJsonObject again =
        client()
            .postSigned(QStringLiteral("mod=appapi&act=tborder&ctrl=record"),
                        {{"oid", paid->orderIds->first()}, {"token", QString::fromLatin1(kDemoToken)}})
            .json();
    // added is 0 because the order is already recorded for this user, and the order list stays the
    // same.
    EXPECT_EQ(again[QStringLiteral("data")].toObject()[QStringLiteral("added")], 0);
    EXPECT_EQ(recordedOrderIds(), *paid->orderIds);

    // Paying an order that another session's checkout made claims nothing.
    follow(hrefOf(strangersCheckout, QStringLiteral("pay")));
    EXPECT_EQ(recordedOrderIds(), *paid->orderIds);
}

TEST_F(MarketPagesTest, TheCheckoutNamesAQQUserByNicknameWithoutTheOpenId)
{
    // The check below looks only for the first 8 characters of this open id in the page.
    const QString openId = QStringLiteral("84D7F2970000000000000000000000AB");
    // The third-party login answers a token, and that token is what ties the web session to the
    // new user.
    const QString token = client()
                              .postSigned(QStringLiteral("act=api&ctrl=threelogin"),
                                          {{"type", 1}, {"openid", openId}, {"nickname", "晴天"}})
                              .json()[QStringLiteral("data")]
                              .toObject()[QStringLiteral("token")]
                              .toString();
    ASSERT_FALSE(token.isEmpty());
    signInWebSession(token);

    const QString checkout = checkoutOf(marketGood(false));
    EXPECT_TRUE(checkout.contains(QStringLiteral("<b>晴天</b>")));
    EXPECT_FALSE(checkout.contains(openId.left(8)));
}

TEST_F(MarketPagesTest, ItemPageShowsTheGoodByItemIdAndByItsRebateAddress)
{
    const SampleGood& good = marketGood(true);
    // The same good is fetched twice, by the marketplace item address and by the wap taobao item
    // address; both pages must carry the same parts.
    const SandboxReply byId = page(MarketplacePages::kItemDetail, {{"id", good.kelmId}});
    const SandboxReply byWapUrl =
        client().get(server().baseAddress() + "mod=wap&act=taobao&ctrl=item&id=" + good.kelmId);

    // Each part is checked as a substring, so the title is compared in its HTML-escaped form and
    // the image path uses the catalogue's id, not kelmId.
    for (const SandboxReply* reply : {&byId, &byWapUrl}) {
        EXPECT_EQ(reply->status, 200);
        EXPECT_EQ(reply->contentType, kHtml);
        const QString html = QString::fromUtf8(reply->body);
        for (const QString& part :
             {QStringLiteral("name=\"viewport\""), QStringLiteral("<title>商品详情</title>"),
              good.title.toHtmlEscaped(), good.couponSpan, SampleGood::money(good.payCents()),
              QStringLiteral("加入购物车"), QStringLiteral("立即购买"),
              QStringLiteral("/img/goods-%1.png").arg(good.id)})
            EXPECT_TRUE(html.contains(part)) << part.toStdString();
    }
    const QUrl buy = hrefOf(QString::fromUtf8(byId.body), QStringLiteral("buyNow"));
    // The buy-now link must name the checkout request, the same page checkoutOf loads.
    EXPECT_TRUE(MarketplacePages::names(buy, "mod=market&act=trade&ctrl=confirm"));

    // The test takes 42 as an id the catalogue lacks; the page still answers, with its not-found
    // message.
    const QString missing = QString::fromUtf8(page(MarketplacePages::kItemDetail, {{"id", "42"}}).body);
    EXPECT_TRUE(missing.contains(QStringLiteral("宝贝不存在")));
}

TEST_F(MarketPagesTest, CheckoutButtonsEndTheTradeWithTheCheckoutsNewOrders)
{
    const SampleGood& good = marketGood(false);
    const QString html = checkoutOf(good);
    // Button texts are matched with their > and < so they must be whole element texts; the heading
    // is matched alone.
    for (const char* text : {">支付<", ">支付失败<", ">取消<", "确认订单"})
        EXPECT_TRUE(html.contains(QString::fromUtf8(text))) << text;

    const auto paid = endingOf(html, QStringLiteral("pay"));
    ASSERT_TRUE(paid);
    EXPECT_EQ(paid->result, TradeEnding::Result::Paid);
    ASSERT_TRUE(paid->orderIds);
    ASSERT_EQ(paid->orderIds->size(), 1);
    // An order id is 18 digits with no leading zero: 184729301847293012 matches, while
    // 084729301847293012 or a 17-digit id does not.
    EXPECT_TRUE(
        QRegularExpression(QStringLiteral("^[1-9]\\d{17}$")).match(paid->orderIds->first()).hasMatch())
        << paid->orderIds->first().toStdString();
    EXPECT_TRUE(html.contains(paid->orderIds->first()));

    const auto failed = endingOf(html, QStringLiteral("payFailed"));
    ASSERT_TRUE(failed);
    EXPECT_EQ(failed->result, TradeEnding::Result::Failed);
    // Pay and fail end the same checkout, so they carry the same ids; cancel carries none.
    EXPECT_EQ(failed->orderIds, paid->orderIds);
    const auto cancelled = endingOf(html, QStringLiteral("cancel"));
    ASSERT_TRUE(cancelled);
    EXPECT_EQ(cancelled->result, TradeEnding::Result::Cancelled);
    EXPECT_FALSE(cancelled->orderIds);

    EXPECT_NE(endingOf(checkoutOf(good), QStringLiteral("pay"))->orderIds, paid->orderIds)
        << "every checkout makes new orders";
}

TEST_F(MarketPagesTest, AFreshSandboxMakesTheSameOrderIds)
{
    const SampleGood& first = marketGood(false);
    const SampleGood& second = marketGood(true);
    // Opens two checkouts in a fixed order; comparing the lists from before and after the reset
    // shows a fresh data directory gives the same ids.
    const auto ids = [&] {
        return QList<std::optional<QStringList>>{
            endingOf(checkoutOf(first), QStringLiteral("pay"))->orderIds,
            endingOf(checkoutOf(second), QStringLiteral("pay"))->orderIds};
    };
    const auto before = ids();
    // The server is stopped before its data directory is removed and then started on an empty one;
    // a directory that cannot be fully removed fails the test.
    stopServer();
    ASSERT_TRUE(QDir(dataDir() + QStringLiteral("/sandbox")).removeRecursively());
    startServer();
    EXPECT_EQ(ids(), before);
    // The two goods' checkouts must not share ids.
    EXPECT_NE(before.at(0), before.at(1));
}

TEST_F(MarketPagesTest, CartKeepsWhatTheSessionAddsAndChecksItAllOut)
{
    const SampleGood& one = marketGood(false);
    const SampleGood& two = marketGood(true);
    // Before any addition the cart page shows its empty-cart message.
    EXPECT_TRUE(
        QString::fromUtf8(page(MarketplacePages::kCart).body).contains(QStringLiteral("购物车竟然是空的")));

    // The client's cookie jar keeps the session the first addition opens.
    for (const SampleGood* good : {&one, &two, &one}) {
        // Adds one, two, then one again, so the cart holds two kinds and three pieces: the total
        // reads 3 and the first good shows ×2.
        const QJsonObject added =
            client().post(QStringLiteral("mod=market&act=cart&ctrl=add"), {{"id", good->kelmId}}).json();
        EXPECT_EQ(added[QStringLiteral("success")], 1);
    }
    const QString cart = QString::fromUtf8(page(MarketplacePages::kCart).body);
    EXPECT_TRUE(cart.contains(one.title.toHtmlEscaped()));
    EXPECT_TRUE(cart.contains(two.title.toHtmlEscaped()));
    EXPECT_TRUE(cart.contains(QStringLiteral("结算(3)")));
    EXPECT_TRUE(cart.contains(QStringLiteral("×2")));
    // The item page's cart count reads the same session's cart, so it shows 3 too.
    EXPECT_TRUE(QString::fromUtf8(page(MarketplacePages::kItemDetail, {{"id", two.kelmId}}).body)
                    .contains(QStringLiteral("id=\"cartCount\">3<")));

    // Checking out this cart gives two order ids for the two kinds of goods, not three for the
    // three pieces.
    const QString checkout = QString::fromUtf8(follow(hrefOf(cart, QStringLiteral("checkout"))).body);
    const auto paid = endingOf(checkout, QStringLiteral("pay"));
    ASSERT_TRUE(paid && paid->orderIds);
    EXPECT_EQ(paid->orderIds->size(), 2);

    const QJsonObject unknown =
        client().post(QStringLiteral("mod=market&act=cart&ctrl=add"), {{"id", "42"}}).json();
    EXPECT_EQ(unknown[QStringLiteral("msg")].toString(), QStringLiteral("宝贝不存在"));
}

TEST_F(MarketPagesTest, LoginTakesThePhoneOrTheNickAndEndsWithTheSession)
{
    const QString login = QString::fromUtf8(page(MarketplacePages::kLogin).body);
    for (const char* part : {"id=\"nick\"", "type=\"password\"", ">登录<"})
        EXPECT_TRUE(login.contains(QString::fromUtf8(part))) << part;
    // The login page's close link ends the flow as Cancelled.
    EXPECT_EQ(endingOf(login, QStringLiteral("close"))->result, TradeEnding::Result::Cancelled);

    // The nickname and the phone both sign in the same demo user with the same password.
    for (const char* account : {kDemoNickname, kDemoPhone}) {
        SCOPED_TRACE(account);
        const QJsonObject reply = client()
                                      .post(QStringLiteral("mod=market&act=member&ctrl=dologin"),
                                            {{"nick", QString::fromUtf8(account)}, {"password", "123456"}})
                                      .json();
        ASSERT_EQ(reply[QStringLiteral("success")], 1);
        const auto ending =
            TradeEnding::fromUrl(QUrl(reply[QStringLiteral("data")][QStringLiteral("finish")].toString()));
        ASSERT_TRUE(ending);
        EXPECT_EQ(ending->result, TradeEnding::Result::LoggedIn);
        EXPECT_EQ(ending->session.nick, QStringLiteral("省钱达人"));
        EXPECT_FALSE(ending->session.userId.isEmpty());
        EXPECT_TRUE(ending->session.avatarUrl.startsWith(server().origin() + QStringLiteral("/img/")));
        // Compared in whole seconds, so milliseconds don't matter: 5123 ms and 5999 ms both give
        // 5.
        EXPECT_EQ(ending->session.loginTime.toMSecsSinceEpoch() / 1000, clock().nowMs() / 1000);
    }
    const QJsonObject wrong = client()
                                  .post(QStringLiteral("mod=market&act=member&ctrl=dologin"),
                                        {{"nick", QString::fromUtf8(kDemoNickname)}, {"password", "654321"}})
                                  .json();
    // A wrong password answers success 0 with one message for both a wrong account and a wrong
    // password.
    EXPECT_EQ(wrong[QStringLiteral("success")], 0);
    EXPECT_EQ(wrong[QStringLiteral("msg")].toString(), QStringLiteral("账号或密码错误"));
}
