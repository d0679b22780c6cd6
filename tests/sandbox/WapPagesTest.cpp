/*
 * Fetches the sandbox's WAP pages as HTML and checks what they show: the titles, viewport tag and
 * bridge call of mobile pages, the greeting for a signed-in session, JD item pages, and the
 * one-yuan sale's prices from link to checkout. page reads a request string on the base address,
 * and follow reads a link resolved against the origin. A signed-in session is the cookie the
 * is_app route sets for the demo token. captured pulls links and prices out of the HTML with
 * regular expressions.
 */
#include "SandboxServerFixture.h"
#include "sandbox/data/Accounts.h"
#include "sandbox/goods/GoodsCatalogue.h"

#include <QRegularExpression>
#include <QUrlQuery>

namespace {
// The bridge call every service page must contain, matched as exact text.
const QString kBridgeCall =
    QStringLiteral("window.RebateBridge.send({identifier: \"1\"}, function (answer) {})");

// The first capture of the pattern in each place of the page that matches it, entities undone.
QStringList captured(const QString& html, const QString& pattern)
{
    // Keeps the first group of every match in page order and undoes &amp;, so a capture can be
    // used as a link.
    QStringList found;
    for (const QRegularExpressionMatch& match : QRegularExpression(pattern).globalMatch(html))
        found.append(match.captured(1).replace(QStringLiteral("&amp;"), QStringLiteral("&")));
    return found;
}

// The price an item page shows and the amount a checkout charges.
QString shownPrice(const QString& html)
{
    // value(0) gives an empty string when the page has no price, so a missing price fails the
    // comparison instead of crashing.
    return captured(html, QStringLiteral("id=\"price\">([0-9.]+)<")).value(0);
}

QString chargedAmount(const QString& html)
{
    // The same for the checkout, whose amount follows a ¥ inside a small tag.
    return captured(html, QStringLiteral("id=\"amount\"><small>¥</small>([0-9.]+)<")).value(0);
}
} // namespace

class WapPagesTest : public SandboxServerFixture
{
protected:
    void SetUp() override
    {
        SandboxServerFixture::SetUp();
        startServer();
    }

    QString page(const QString& requestString, const QByteArray& cookie = {})
    {
        // A wrong status or content type is reported with the request, but the body is still
        // returned.
        const SandboxReply reply = client().get(server().baseAddress() + requestString, cookie);
        EXPECT_EQ(reply.status, 200) << requestString.toStdString();
        EXPECT_EQ(reply.contentType, "text/html; charset=utf-8") << requestString.toStdString();
        return QString::fromUtf8(reply.body);
    }

    QString follow(const QString& link, const QByteArray& cookie)
    {
        const SandboxReply reply =
            client().get(QUrl(server().origin()).resolved(QUrl(link)).toString(), cookie);
        EXPECT_EQ(reply.status, 200) << link.toStdString();
        return QString::fromUtf8(reply.body);
    }

    // The cookie of a web session that the session page tied to the demo user.
    QByteArray signedInCookie()
    {
        const SandboxReply session =
            client().get(server().baseAddress() + QStringLiteral("act=api&ctrl=is_app&token=") + kDemoToken);
        // Keeps only the name=value part of the Set-Cookie header and drops its attributes.
        return session.setCookie.split(';').first();
    }
};

TEST_F(WapPagesTest, ServicePagesAreMobilePagesThatCanOpenTheAppsLogin)
{
    struct Case
    {
        const char* request;
        const char* title;
    };
    // The request strings are the ones the app sends, with literal (null) values and empty tokens;
    // no page may echo (null) back.
    const Case cases[] = {
        {"mod=wap&act=help&ctrl=course", "新手教程"},
        {"mod=wap&act=yiyuanindex&ctrl=home", "一元抢购"},
        {"mod=wap&act=other&ctrl=invfriends1&name=(null)&tid=(null)", "邀请好友"},
        {"mod=wap&act=memgrade&ctrl=grade&token=", "会员等级"},
        {"mod=wap&act=drawals&ctrl=withdrawal&token=", "申请提现"},
        {"mod=wap&act=notice&ctrl=newest&id=7", "服务中心"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.request);
        const QString html = page(QString::fromUtf8(c.request));
        EXPECT_TRUE(html.contains(QStringLiteral("<title>%1</title>").arg(QString::fromUtf8(c.title))));
        EXPECT_TRUE(html.contains(QStringLiteral("name=\"viewport\"")));
        EXPECT_TRUE(html.contains(kBridgeCall));
        EXPECT_FALSE(html.contains(QStringLiteral("(null)")));
    }
}

TEST_F(WapPagesTest, GenericPageOffersALinkAnAlertTheLoginAndTheAlipayAlert)
{
    const QString html = page(QStringLiteral("mod=wap&act=help&ctrl=usehelp"));
    // The generic help page must carry the course link, an alert button, the login button and the
    // Alipay-binding alert.
    for (const QString& part : {QStringLiteral("id=\"courseLink\" href=\"/?mod=wap&act=help&ctrl=course\""),
                                QStringLiteral("onclick=\"alert("), QStringLiteral("onclick=\"openLogin()\""),
                                QStringLiteral("alert('没有绑定支付宝，请先绑定')")})
        EXPECT_TRUE(html.contains(part)) << part.toStdString();
}

TEST_F(WapPagesTest, PagesKnowTheUserOfTheWebSession)
{
    const QString invitation = QStringLiteral("mod=wap&act=other&ctrl=invfriends1&name=小明&tid=8848");
    // Without a cookie, the invitation shows the name and tid from the query together with the
    // signed-out offer.
    const QString stranger = page(invitation);
    EXPECT_TRUE(stranger.contains(QStringLiteral("小明 邀请你一起省钱")));
    EXPECT_TRUE(stranger.contains(QStringLiteral(">8848<")));
    EXPECT_TRUE(stranger.contains(QStringLiteral("您还没有登录")));
    EXPECT_TRUE(stranger.contains(QStringLiteral("立即注册领取")));

    // With the demo session, the page greets the user by nickname and drops the registration
    // offer.
    const QString member = page(invitation, signedInCookie());
    EXPECT_TRUE(member.contains(QStringLiteral("您好，省钱达人")));
    EXPECT_FALSE(member.contains(QStringLiteral("立即注册领取")));
    EXPECT_FALSE(page(QStringLiteral("mod=wap&act=yiyuanindex&ctrl=home"), signedInCookie())
                     .contains(QStringLiteral("登录后抢购")));
}

TEST_F(WapPagesTest, JdGoodsHaveTheirOwnPageAtTheirJdAddress)
{
    const auto& goods = GoodsCatalogue::shared().goods();
    // Takes the first JD good of the shared catalogue; the test needs at least one.
    const auto jd =
        std::find_if(goods.cbegin(), goods.cend(), [](const SampleGood& good) { return good.isJd(); });
    ASSERT_NE(jd, goods.cend());

    const QString html = page(QStringLiteral("mod=wap&act=jd&ctrl=item&id=") + jd->kelmId);
    // The title is compared HTML-escaped, as the page writes it.
    EXPECT_TRUE(html.contains(jd->title.toHtmlEscaped()));
    EXPECT_TRUE(html.contains(QStringLiteral("京东")));
    EXPECT_TRUE(html.contains(QStringLiteral("立即购买")));
}

// Each good of 一元抢购 costs ¥1.00 on the item page its link opens and at the checkout that page's
// buy button opens (a JD good's page sells on JD, without one).
TEST_F(WapPagesTest, TheYiyuanSaleChargesOneYuanFromItsLinkToTheCheckout)
{
    const QByteArray cookie = signedInCookie();
    // The sale's links are the pink grab buttons on its home page.
    const QStringList links = captured(page(QStringLiteral("mod=wap&act=yiyuanindex&ctrl=home"), cookie),
                                       QStringLiteral("class=\"grab pink\" href=\"([^\"]*)\""));
    ASSERT_FALSE(links.isEmpty());
    int checkouts = 0;
    for (const QString& link : links) {
        SCOPED_TRACE(link.toStdString());
        const QString item = follow(link, cookie);
        EXPECT_EQ(shownPrice(item), QStringLiteral("1.00"));
        // A JD good's page has no buyNow link, so this loop does nothing for it; the count after
        // the loop requires that at least one checkout was reached.
        for (const QString& buy : captured(item, QStringLiteral("id=\"buyNow\" href=\"([^\"]*)\""))) {
            EXPECT_EQ(chargedAmount(follow(buy, cookie)), QStringLiteral("1.00"));
            ++checkouts;
        }
    }
    EXPECT_GT(checkouts, 0);
}

// A link only says where the buyer came from: a good that is not on the sale keeps its price with
// the sale's link, and the sale's goods keep theirs when reached otherwise.
TEST_F(WapPagesTest, OnlyTheSalesGoodsAreSoldAtItsPrice)
{
    const QByteArray cookie = signedInCookie();
    const QString saleLink = captured(page(QStringLiteral("mod=wap&act=yiyuanindex&ctrl=home"), cookie),
                                      QStringLiteral("class=\"grab pink\" href=\"([^\"]*)\""))
                                 .value(0);
    // The id in the first sale link names the good that link sells.
    const QString saleId = QUrlQuery(QUrl(saleLink)).queryItemValue(QStringLiteral("id"));
    ASSERT_FALSE(saleId.isEmpty());
    const auto& goods = GoodsCatalogue::shared().goods();
    // Picks another non-JD good costing more than 100 cents, so its own price cannot be mistaken
    // for the sale's 1.00.
    const auto other = std::find_if(goods.cbegin(), goods.cend(), [&](const SampleGood& good) {
        return !good.isJd() && good.kelmId != saleId && good.payCents() > 100;
    });
    ASSERT_NE(other, goods.cend());
    // Swaps the id inside the sale link and keeps the rest of its query.
    const QString item = follow(QString(saleLink).replace(saleId, other->kelmId), cookie);
    // money formats cents as the pages do; the good's own price is expected on the item page and
    // at checkout alike.
    EXPECT_EQ(shownPrice(item), SampleGood::money(other->payCents()));
    const QString buy = captured(item, QStringLiteral("id=\"buyNow\" href=\"([^\"]*)\"")).value(0);
    EXPECT_EQ(chargedAmount(follow(buy, cookie)), SampleGood::money(other->payCents()));

    // The sale's good, reached through the plain Taobao item address, shows a price other than
    // 1.00.
    const QString plain = page(QStringLiteral("mod=wap&act=taobao&ctrl=item&id=") + saleId);
    EXPECT_NE(shownPrice(plain), QStringLiteral("1.00"));
}
