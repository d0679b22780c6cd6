/*
 * Checks the distribution routes for the seeded demo user. They cover the centre and income
 * figures, commission sources and orders by kind, the team list, the three-level tree, and
 * withdrawals through the web pages. ask posts a signed fxapi request carrying a token, the demo's
 * by default, and page fetches a wap page with the token in its query. addUser and buy write new
 * users and orders straight into the server's database, so their effect on the demo's income can
 * be checked. Withdrawals need the Alipay account that bindAlipay sets through updateUser.
 */
#include "NetworkThreadLag.h"
#include "SandboxServerFixture.h"
#include "sandbox/data/Accounts.h"
#include "sandbox/distribution/DistributionTree.h"

#include <QJsonArray>
#include <QSqlQuery>
#include <QUrlQuery>
#include <algorithm>
#include <optional>

namespace {
const QString kDemo = QString::fromLatin1(kDemoToken);

QString fx(const char* ctrl)
{
    return QStringLiteral("act=fxapi&ctrl=") + QString::fromLatin1(ctrl);
}
} // namespace

// The seeded tree: 购物小能手 (12 orders, two of them of the last day) joined through the demo user,
// 返利新人 (3 orders) through 购物小能手.
class DistributionRoutesTest : public SandboxServerFixture
{
protected:
    void SetUp() override
    {
        SandboxServerFixture::SetUp();
        startServer();
    }

    // fields is taken by value, so the token is added to a copy.
    QJsonObject ask(const char* ctrl, QVariantMap fields = {}, const QString& token = kDemo)
    {
        fields.insert(QStringLiteral("token"), token);
        return client().postSigned(fx(ctrl), fields).json();
    }

    QJsonArray rows(const char* ctrl, int page, QVariantMap fields = {})
    {
        fields.insert(QStringLiteral("p"), page);
        return ask(ctrl, fields)[QStringLiteral("data")].toArray();
    }

    QString page(const QString& requestString, const QString& token = kDemo)
    {
        return QString::fromUtf8(client()
                                     .get(server().context().origin() + QStringLiteral("/?") + requestString +
                                          QStringLiteral("&token=") + token)
                                     .body);
    }

    void bindAlipay()
    {
        const QJsonObject bound =
            client()
                .postSigned(QStringLiteral("act=api&ctrl=updateUser"),
                            {{QStringLiteral("token"), kDemo},
                             {QStringLiteral("zfb_au"), QStringLiteral("demo@alipay.test")}})
                .json();
        ASSERT_EQ(bound[QStringLiteral("success")], QJsonValue(1));
    }

    qint64 addUser(const QString& phone, const QString& referrer)
    {
        auto user =
            server().context().accounts().addUser(phone, QString(32, QLatin1Char('a')), phone.right(4));
        EXPECT_TRUE(user);
        DistributionTree tree(server().context().database().handle());
        // The tree's storage is ensured before the referrer is stored; storeReferrer takes the
        // referrer's promotion id, not a user id.
        EXPECT_TRUE(tree.ensure(0));
        EXPECT_TRUE(tree.storeReferrer(user->id, referrer, 0));
        return user->id;
    }

    void buy(qint64 userId, const QString& orderId, qint64 payCents)
    {
        QSqlQuery query(server().context().database().handle());
        // A checkout row is made first because the order row carries its id.
        ASSERT_TRUE(query.exec(QStringLiteral("INSERT INTO market_checkouts (created_at) VALUES (0)")));
        const qint64 checkout = query.lastInsertId().toLongLong();
        ASSERT_TRUE(query.exec(QStringLiteral("INSERT INTO market_orders VALUES ('%1', %2, 'k', 1, 1, %3)")
                                   .arg(orderId)
                                   .arg(checkout)
                                   .arg(payCents)));
        // recorded_orders ties the order to the buying user.
        ASSERT_TRUE(query.exec(
            QStringLiteral("INSERT INTO recorded_orders VALUES ('%1', %2, 0)").arg(orderId).arg(userId)));
    }
};

TEST_F(DistributionRoutesTest, TheDemoDistributorsFiguresAnswerWithTheTextOne)
{
    const QJsonObject centre = ask("fxzx");
    // This route answers success as the text "1", not the number.
    EXPECT_EQ(centre[QStringLiteral("success")], QJsonValue(QStringLiteral("1")));
    const QJsonObject data = centre[QStringLiteral("data")].toObject();
    EXPECT_EQ(data[QStringLiteral("lj_commission")].toString(), QStringLiteral("166.77"));
    EXPECT_EQ(data[QStringLiteral("nickname")].toString(), QStringLiteral("省钱达人"));
    const QJsonObject income = ask("sytj")[QStringLiteral("data")].toObject();
    EXPECT_EQ(income[QStringLiteral("money0")].toString(), QStringLiteral("166.77"));
    EXPECT_EQ(income[QStringLiteral("money1")].toString(), QStringLiteral("150.42"));
    // money1 and money2 add up to money0: 150.42 + 16.35 = 166.77, with nothing at money3.
    EXPECT_EQ(income[QStringLiteral("money2")].toString(), QStringLiteral("16.35"));
    EXPECT_EQ(income[QStringLiteral("money3")].toString(), QStringLiteral("0.00"));
    const QJsonObject summary = ask("wdyj")[QStringLiteral("data")].toObject();
    EXPECT_EQ(summary[QStringLiteral("ddz_commission")].toString(), QStringLiteral("38.77"));
    // The available commission is the same figure on both routes.
    EXPECT_EQ(summary[QStringLiteral("ky_commission")].toString(),
              data[QStringLiteral("commission")].toString());
}

TEST_F(DistributionRoutesTest, EveryRequestRefusesAnUnknownTokenWithTheTextZero)
{
    // Six routes, all asked with the same unknown token; each refuses with the text "0" and a
    // login prompt.
    for (const char* ctrl : {"fxzx", "wdyj", "yjly", "order", "qdcy", "sytj"}) {
        SCOPED_TRACE(ctrl);
        const QJsonObject reply = ask(ctrl, {}, QStringLiteral("nobody"));
        EXPECT_EQ(reply[QStringLiteral("success")], QJsonValue(QStringLiteral("0")));
        EXPECT_EQ(reply[QStringLiteral("msg")].toString(), QStringLiteral("请先登录"));
    }
}

TEST_F(DistributionRoutesTest, SourcesAndOrdersComeTenAPageAndOrdersByKind)
{
    // There are 15 sources: ten, then five, then an empty third page.
    EXPECT_EQ(rows("yjly", 1).size(), 10);
    EXPECT_EQ(rows("yjly", 2).size(), 5);
    EXPECT_EQ(rows("yjly", 3).size(), 0);
    const QJsonObject first = rows("yjly", 1).first().toObject();
    EXPECT_EQ(first[QStringLiteral("lv")].toString(), QStringLiteral("一级"));
    EXPECT_EQ(first[QStringLiteral("nickname")].toString(), QStringLiteral("购物小能手"));

    struct Case
    {
        const char* t;
        int count;
    };
    // Only pages 1 and 2 are counted. t 0 gives all 15, t 2 and t 3 split them 2 + 13, and t 1
    // gives none.
    for (const Case& c : {Case{"0", 15}, Case{"1", 0}, Case{"2", 2}, Case{"3", 13}}) {
        SCOPED_TRACE(c.t);
        const QVariantMap kind{{QStringLiteral("t"), QString::fromLatin1(c.t)}};
        EXPECT_EQ(rows("order", 1, kind).size() + rows("order", 2, kind).size(), c.count);
    }
    const QJsonObject order =
        rows("order", 1, {{QStringLiteral("t"), QStringLiteral("2")}}).first().toObject();
    EXPECT_EQ(order[QStringLiteral("type")].toString(), QStringLiteral("已付款"));
    // Phones are masked down to their first three and last four digits.
    EXPECT_EQ(order[QStringLiteral("phone")].toString(), QStringLiteral("137****7000"));
}

TEST_F(DistributionRoutesTest, TeamListsDirectMembersUnderListWithPhonesMasked)
{
    const QJsonArray team = ask("qdcy", {{QStringLiteral("p"), 1}})[QStringLiteral("data")]
                                .toObject()[QStringLiteral("list")]
                                .toArray();
    // Only one direct member; the user who joined through that member is not listed here.
    ASSERT_EQ(team.size(), 1);
    const QJsonObject member = team.first().toObject();
    EXPECT_EQ(member[QStringLiteral("phone")].toString(), QStringLiteral("137****7000"));
    EXPECT_EQ(member[QStringLiteral("nickname")].toString(), QStringLiteral("购物小能手"));
    EXPECT_EQ(member[QStringLiteral("count")].toString(), QStringLiteral("1"));
    EXPECT_EQ(member[QStringLiteral("j_commission")].toString(), QStringLiteral("166.77"));
}

TEST_F(DistributionRoutesTest, TheTreeReachesThreeLevelsAndRefusesLoops)
{
    DistributionTree tree(server().context().database().handle());
    ASSERT_TRUE(tree.ensure(0));
    const qint64 demo = server().context().accounts().userForToken(kDemo)->id;
    // A new user is referred by promotion id 3, and a fourth one by that user; each buys for
    // 100.00.
    const qint64 third = addUser(QStringLiteral("13900000001"), DistributionTree::promotionIdOf(3));
    const qint64 fourth = addUser(QStringLiteral("13900000002"), DistributionTree::promotionIdOf(third));
    buy(third, QStringLiteral("T-3"), 10000);
    buy(fourth, QStringLiteral("T-4"), 10000);
    const QJsonObject income = ask("sytj")[QStringLiteral("data")].toObject();
    // money3 and money0 both rise by 2.00, so the two 100.00 orders add 2.00 in all, all of it at
    // the third level.
    EXPECT_EQ(income[QStringLiteral("money3")].toString(), QStringLiteral("2.00"));
    EXPECT_EQ(income[QStringLiteral("money0")].toString(), QStringLiteral("168.77"));

    // Making the demo a child of a user below it would close a loop; the call still reports
    // success, but the demo keeps no parent.
    EXPECT_TRUE(tree.storeReferrer(demo, DistributionTree::promotionIdOf(fourth), 0));
    EXPECT_EQ(tree.parentOf(demo), std::nullopt);
    // An unreadable referrer is likewise accepted without changing the existing parent.
    EXPECT_TRUE(tree.storeReferrer(fourth, QStringLiteral("not an id"), 0));
    EXPECT_EQ(tree.parentOf(fourth), third);
}

TEST_F(DistributionRoutesTest, AWithdrawalNeedsAlipayLowersTheAvailableAmountAndShowsInTheRecords)
{
    const QString withdrawal = QStringLiteral("mod=wap&act=drawals&ctrl=withdrawal");
    // Without a bound Alipay account the page only alerts; after binding it links to the apply
    // step.
    EXPECT_TRUE(page(withdrawal).contains(QStringLiteral("alert('没有绑定支付宝，请先绑定')")));
    bindAlipay();
    EXPECT_TRUE(page(withdrawal).contains(QStringLiteral("ctrl=apply")));

    // Amounts below the minimum of 10 and above the available amount are both refused on the page.
    EXPECT_TRUE(page(QStringLiteral("mod=wap&act=drawals&ctrl=apply&amount=5"))
                    .contains(QStringLiteral("满 10 元才可提现")));
    EXPECT_TRUE(page(QStringLiteral("mod=wap&act=drawals&ctrl=apply&amount=9999"))
                    .contains(QStringLiteral("可提现佣金不足")));
    const auto balance = [&] {
        return ask("fxzx")[QStringLiteral("data")].toObject()[QStringLiteral("commission")].toString();
    };
    const QString before = balance();
    // Formatted with two decimals, the way the routes write money.
    const QString after = QString::number(before.toDouble() - 20, 'f', 2);
    const QString records = page(QStringLiteral("mod=wap&act=drawals&ctrl=apply&amount=20"));
    EXPECT_TRUE(records.contains(QStringLiteral("-20.00")));
    EXPECT_TRUE(records.contains(QStringLiteral("demo@alipay.test")));
    EXPECT_TRUE(page(QStringLiteral("mod=wap&act=drawals&ctrl=record")).contains(QStringLiteral("-20.00")));
    EXPECT_TRUE(page(withdrawal).contains(QStringLiteral("commission\">") + after));
    EXPECT_EQ(balance(), after);
    // The withdrawn amount shows under wjs_commission, while lj_commission, which the withdrawal
    // leaves alone, stays 166.77.
    EXPECT_EQ(ask("wdyj")[QStringLiteral("data")].toObject()[QStringLiteral("wjs_commission")].toString(),
              QStringLiteral("20.00"));
    EXPECT_EQ(ask("fxzx")[QStringLiteral("data")].toObject()[QStringLiteral("lj_commission")].toString(),
              QStringLiteral("166.77"));
}

// The browser ends a withdrawal on the records' own address, so a reload or a step back through the
// history shows the records again and never asks for the money twice.
TEST_F(DistributionRoutesTest, ReloadingWhereAWithdrawalEndedWithdrawsNothingMore)
{
    bindAlipay();
    const SandboxReply applied =
        client().get(server().context().origin() +
                     QStringLiteral("/?mod=wap&act=drawals&ctrl=apply&amount=10&token=") + kDemo);
    ASSERT_TRUE(applied.finished);
    EXPECT_EQ(applied.status, 200);
    EXPECT_EQ(QString::fromUtf8(applied.body).count(QStringLiteral("-10.00")), 1);
    // url is the address the reply ended on; its ctrl must be record, not apply.
    EXPECT_EQ(QUrlQuery(applied.url).queryItemValue(QStringLiteral("ctrl")), QStringLiteral("record"));

    // Loading that address again must not add a second -10.00 line.
    const SandboxReply reloaded = client().get(applied.url.toString());
    EXPECT_EQ(QString::fromUtf8(reloaded.body).count(QStringLiteral("-10.00")), 1);
}

// On a busy machine the client's network thread can fall behind the thread that runs the sandbox and
// the test just as the withdrawal's answer comes back; the withdrawal is still asked for once.
TEST_F(DistributionRoutesTest, AWithdrawalIsAskedForOnceWhileTheClientsNetworkThreadLags)
{
    bindAlipay();
    std::optional<NetworkThreadLag> lag;
    QObject answering;
    // The lag begins on the server's log line for the apply request, while its answer is on the
    // way back; answering ties the connection to this test's scope.
    QObject::connect(&server(), &SandboxServer::requestLogged, &answering, [&lag](const QString& line) {
        if (line.contains(QStringLiteral("ctrl=apply")))
            lag.emplace();
    });
    client().get(server().context().origin() +
                 QStringLiteral("/?mod=wap&act=drawals&ctrl=apply&amount=10&token=") + kDemo);
    ASSERT_TRUE(lag) << "the withdrawal reached the sandbox";
    // When isLagging is false the lag could not be made, so the test has nothing to show.
    if (!lag->isLagging())
        GTEST_SKIP() << "the machine gives no right to raise a thread's priority";
    // The lag is ended before the log is counted.
    lag.reset();

    const auto asked = std::count_if(requestLog().cbegin(), requestLog().cend(), [](const QString& line) {
        return line.contains(QStringLiteral("ctrl=apply"));
    });
    // On failure the whole request log is printed.
    EXPECT_EQ(asked, 1) << requestLog().join(u'\n').toStdString();
}
