/*
 * Tests the rebate order clock, the order and claim routes, and the sandbox's command-line
 * switches. OrderStages is checked on its own: an order is unpaid for one stage, pending for two,
 * then settles to a stage chosen from its id, and the statu filter and status text follow from the
 * stage. The route fixture fixes the sandbox clock at kNow, starts the server and remembers the
 * demo user's id; its helpers query getOrder, buy and record a marketplace order, and claim an
 * order number. Route tests then advance the clock by whole stages and watch the listed rows
 * change.
 */
#include "ParsedOptions.h"
#include "SandboxServerFixture.h"
#include "sandbox/core/SandboxOptions.h"
#include "sandbox/data/Accounts.h"
#include "sandbox/goods/GoodsCatalogue.h"
#include "sandbox/goods/SampleGood.h"
#include "sandbox/market/MarketCheckouts.h"
#include "sandbox/orders/LostOrders.h"
#include "sandbox/orders/OrderStages.h"
#include "sandbox/orders/RecordedOrders.h"

#include <QJsonArray>

namespace {
const QString kGetOrder = QStringLiteral("act=api&ctrl=getOrder");
const QString kReorder = QStringLiteral("act=api&ctrl=reorder");
const QString kRecord = QStringLiteral("mod=appapi&act=tborder&ctrl=record");
// A Unix time in seconds; the fixture clock and kStageMs work in milliseconds.
constexpr qint64 kNow = 1'765'700'000;
constexpr qint64 kStageMs = OrderStages::kDefaultStageSeconds * 1000;
} // namespace

TEST(OrderStages, AnOrderIsUnpaidThenWaitsTwoStagesThenSettles)
{
    using OrderStages::Stage;
    const QString id = QStringLiteral("184729301847293012");
    struct Case
    {
        qint64 age;
        Stage stage;
    };
    // With 60-second stages: ages 0–59 are unpaid, 60–179 pending, and from 180 (three stages) the
    // order takes its id-dependent final stage.
    for (const Case& c : {Case{0, Stage::Unpaid}, Case{59, Stage::Unpaid}, Case{60, Stage::Pending},
                          Case{179, Stage::Pending}, Case{180, OrderStages::finalStage(id)}}) {
        SCOPED_TRACE(c.age);
        EXPECT_EQ(OrderStages::stageOf(id, kNow, kNow + c.age, 60), c.stage);
    }
    // With 1-second stages, an age of 2 is still inside the two pending stages.
    EXPECT_EQ(OrderStages::stageOf(id, kNow, kNow + 2, 1), Stage::Pending);
}

TEST(OrderStages, UnsettledMeansUnpaidOrPendingAndSettledMeansCredited)
{
    using OrderStages::Stage;
    struct Case
    {
        Stage stage;
        const char* text;
        bool unsettled;
        bool settled;
    };
    // Each case pairs a stage with its shown text and whether statu "1" (unsettled) and statu "2"
    // (settled) select it; "0" selects every stage, and an invalid order matches neither "1" nor
    // "2".
    for (const Case& c :
         {Case{Stage::Unpaid, "待付款", true, false}, Case{Stage::Pending, "未到账", true, false},
          Case{Stage::Credited, "已到账", false, true}, Case{Stage::Invalid, "订单失效", false, false}}) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(OrderStages::daozhangText(c.stage), QString::fromUtf8(c.text));
        EXPECT_EQ(OrderStages::matches(c.stage, QStringLiteral("1")), c.unsettled);
        EXPECT_EQ(OrderStages::matches(c.stage, QStringLiteral("2")), c.settled);
        EXPECT_TRUE(OrderStages::matches(c.stage, QStringLiteral("0")));
    }
}

class RebateOrderRoutesTest : public SandboxServerFixture
{
protected:
    void SetUp() override
    {
        SandboxServerFixture::SetUp();
        // Fixes the clock before the server starts, so order creation times and stage ages are
        // measured from kNow.
        clock().setNow(kNow * 1000);
        startServer();
        const auto demo = server().context().accounts().userForToken(QString::fromLatin1(kDemoToken));
        ASSERT_TRUE(demo);
        demoId_ = demo->id;
    }

    // Passing std::nullopt as page omits the p field, which asks for every matching order at once.
    QJsonObject getOrder(int source, const QString& statu, std::optional<int> page = 1,
                         const QString& token = QString::fromLatin1(kDemoToken))
    {
        QVariantMap fields{{"token", token}, {"o_type", source}, {"statu", statu}};
        if (page)
            fields.insert(QStringLiteral("p"), *page);
        return client().postSigned(kGetOrder, fields).json();
    }

    QJsonArray rows(int source, const QString& statu, std::optional<int> page = 1)
    {
        const QJsonObject reply = getOrder(source, statu, page);
        // Asserts the reply succeeded; a failed reply has no data array and yields an empty one.
        EXPECT_EQ(reply[QStringLiteral("success")], 1);
        return reply[QStringLiteral("data")].toArray();
    }

    // A paid checkout of the marketplace's first Taobao good without a coupon, recorded by the app.
    QString buyAndRecord()
    {
        // Takes the first catalogue good that is neither a JD good nor couponed, so its rebate is
        // simple to predict.
        const SampleGood* good = nullptr;
        for (const SampleGood& candidate : GoodsCatalogue::shared().goods()) {
            if (!candidate.isJd() && !candidate.hasCoupon()) {
                good = &candidate;
                break;
            }
        }
        const auto checkout =
            MarketCheckouts(server().context().database().handle()).create({{good, 1}}, QString(), kNow);
        EXPECT_TRUE(checkout);
        const QString id = checkout->orderIds().first();
        client().postSigned(kRecord, {{"oid", id}, {"token", QString::fromLatin1(kDemoToken)}});
        bought_ = good;
        return id;
    }

    QJsonObject claim(const QString& oid, const QString& token = QString::fromLatin1(kDemoToken))
    {
        // Claims an order number through reorder with t set to 1; the token decides whose order it
        // becomes.
        return client().postSigned(kReorder, {{"token", token}, {"t", 1}, {"oid", oid}}).json();
    }

    qint64 demoId_ = 0;
    const SampleGood* bought_ = nullptr;
};

TEST_F(RebateOrderRoutesTest, ARecordedOrderShowsItsGoodAndMovesThroughItsStatesOnTheClock)
{
    const QString id = buyAndRecord();
    QJsonArray all = rows(1, QStringLiteral("0"));
    ASSERT_EQ(all.size(), 1);
    const QJsonObject row = all.first().toObject();
    EXPECT_EQ(row[QStringLiteral("orderId")].toString(), id);
    EXPECT_EQ(row[QStringLiteral("is_daozhang")].toString(), QStringLiteral("待付款"));
    // An unpaid order shows a rebate of 0; the good's rebate only appears once the order is
    // pending.
    EXPECT_EQ(row[QStringLiteral("returnfb")].toString(), QStringLiteral("0"));
    EXPECT_EQ(row[QStringLiteral("gid")].toString(), bought_->idText());
    EXPECT_EQ(row[QStringLiteral("goodsId")].toString(), bought_->kelmId);
    EXPECT_EQ(row[QStringLiteral("goodsInfo")].toString(), bought_->title);
    EXPECT_EQ(row[QStringLiteral("createDate")].toString(), QString::number(kNow));
    EXPECT_FALSE(row[QStringLiteral("highcommission_wap_url")].toString().isEmpty());
    EXPECT_EQ(rows(1, QStringLiteral("1")).size(), 1);
    EXPECT_TRUE(rows(1, QStringLiteral("2")).isEmpty());

    advance(kStageMs);
    const QJsonObject pending = rows(1, QStringLiteral("1")).first().toObject();
    EXPECT_EQ(pending[QStringLiteral("is_daozhang")].toString(), QStringLiteral("未到账"));
    EXPECT_EQ(pending[QStringLiteral("returnfb")].toString(), SampleGood::money(bought_->rebateCents()));

    // Two more stages make three in all, so the order reaches its final stage, which may be
    // credited or invalid depending on its id.
    advance(2 * kStageMs);
    const QJsonObject settled = rows(1, QStringLiteral("0")).first().toObject();
    const OrderStages::Stage end = OrderStages::finalStage(id);
    EXPECT_EQ(settled[QStringLiteral("is_daozhang")].toString(), OrderStages::daozhangText(end));
    EXPECT_TRUE(rows(1, QStringLiteral("1")).isEmpty());
    // Only a credited order appears under statu "2"; an invalid one shows under neither filter.
    EXPECT_EQ(rows(1, QStringLiteral("2")).size(), end == OrderStages::Stage::Credited ? 1 : 0);
}

TEST_F(RebateOrderRoutesTest, PagesHoldTenOrdersAndWithoutAPageEveryOrderOfTheStateComes)
{
    QStringList ids;
    for (int i = 0; i < 12; ++i)
        ids.append(QString::number(500000 + i));
    // Records twelve numbers straight into the store, with no checkout behind them.
    ASSERT_TRUE(RecordedOrders(server().context().database().handle()).record(demoId_, ids, kNow));
    EXPECT_EQ(rows(1, QStringLiteral("0"), 1).size(), 10);
    EXPECT_EQ(rows(1, QStringLiteral("0"), 2).size(), 2);
    EXPECT_TRUE(rows(1, QStringLiteral("0"), 3).isEmpty());
    // At age 0 all twelve are unpaid, so statu "1" without a page returns all of them beyond the
    // ten-row page size.
    EXPECT_EQ(rows(1, QStringLiteral("1"), std::nullopt).size(), 12);
    // A number no checkout made still shows, without a good to open.
    const QJsonObject unknown = rows(1, QStringLiteral("0"), 1).first().toObject();
    EXPECT_EQ(unknown[QStringLiteral("gid")].toString(), QString());
    EXPECT_EQ(unknown[QStringLiteral("goods_img")].toString(), QString());
}

TEST_F(RebateOrderRoutesTest, TheSeededUsersHaveMallOrdersAndTheJdOnesLinkTheirPage)
{
    // o_type 2 lists the mall orders seeded for the demo user, which are separate from the
    // recorded marketplace orders.
    const QJsonArray mall = rows(2, QStringLiteral("0"));
    ASSERT_FALSE(mall.isEmpty());
    QStringList states;
    for (const QJsonValue& value : mall) {
        const QJsonObject row = value.toObject();
        states.append(row[QStringLiteral("is_daozhang")].toString());
        // A shop_id of "3" marks a JD row; only those rows must carry a jd_url pointing at act=jd.
        const bool jd = row[QStringLiteral("shop_id")].toString() == QStringLiteral("3");
        EXPECT_EQ(row[QStringLiteral("jd_url")].toString().contains(QStringLiteral("act=jd")), jd);
    }
    for (const char* state : {"待付款", "未到账", "已到账", "订单失效"})
        EXPECT_TRUE(states.contains(QString::fromUtf8(state))) << state;
    EXPECT_TRUE(rows(1, QStringLiteral("0")).isEmpty()) << "mall orders are not marketplace orders";
}

TEST_F(RebateOrderRoutesTest, ALostOrderCanBeClaimedOnceAndThenShowsPaid)
{
    // A claimed lost order is listed as pending at once, skipping the unpaid stage.
    const QString lost = LostOrders::numbers().first();
    const QJsonObject claimed = claim(lost);
    EXPECT_EQ(claimed[QStringLiteral("success")], 1);
    const QJsonArray all = rows(1, QStringLiteral("1"));
    ASSERT_EQ(all.size(), 1);
    EXPECT_EQ(all.first()[QStringLiteral("orderId")].toString(), lost);
    EXPECT_EQ(all.first()[QStringLiteral("is_daozhang")].toString(), QStringLiteral("未到账"));

    const QString bought = buyAndRecord();
    // Each number is refused: one already claimed, one recorded by a checkout, an unknown one, and
    // a valid one with a leading space, which is not trimmed.
    for (const QString& refused :
         QStringList{lost, bought, QStringLiteral("123456789"), QStringLiteral(" ") + lost}) {
        SCOPED_TRACE(refused.toStdString());
        const QJsonObject reply = claim(refused);
        EXPECT_EQ(reply[QStringLiteral("success")], 0);
        EXPECT_EQ(reply[QStringLiteral("msg")].toString(), QStringLiteral("订单号不存在或已被绑定"));
    }
    // An empty token fails on login before the order number is looked at.
    EXPECT_EQ(claim(LostOrders::numbers().last(), QString())[QStringLiteral("msg")].toString(),
              QStringLiteral("请先登录"));
}

TEST_F(RebateOrderRoutesTest, TheOrdersNeedALogin)
{
    const QJsonObject reply = getOrder(1, QStringLiteral("0"), 1, QString());
    EXPECT_EQ(reply[QStringLiteral("success")], 0);
    EXPECT_EQ(reply[QStringLiteral("msg")].toString(), QStringLiteral("请先登录"));
}

TEST_F(RebateOrderRoutesTest, TheHiddenOrderPagesAreServedTheOrderMessagesOnTheSecondOrigin)
{
    // The order message page is served on its own port, distinct from the main one.
    ASSERT_NE(server().messagePort(), 0);
    ASSERT_NE(server().messagePort(), server().port());
    const SandboxReply messages =
        client().get(QStringLiteral("http://127.0.0.1:%1/?mod=base&act=ordermessage&ctrl=getOrderMsg")
                         .arg(server().messagePort()));
    EXPECT_EQ(messages.status, 200);
    EXPECT_TRUE(QString::fromUtf8(messages.body).contains(QStringLiteral("订单消息")));
    const SandboxReply duomai =
        client().get(server().baseAddress() + QStringLiteral("mod=&act=duomai&ctrl=get&t=1"));
    EXPECT_EQ(duomai.status, 200);
    // The duomai page on the main origin must declare UTF-8 in its content type.
    EXPECT_TRUE(duomai.contentType.contains("charset=utf-8"));
}

TEST(SandboxOptions, TheOrderClockAndTheMessagePortAreSwitches)
{
    struct Case
    {
        QStringList arguments;
        std::optional<qint64> stageSeconds;
        std::optional<quint16> messagePort;
    };
    // A case with no stageSeconds expects parsing to fail: a stage length of 0, a non-numeric
    // length, or a message port of 70000, above the 65535 a quint16 holds.
    const Case cases[] = {
        {{}, OrderStages::kDefaultStageSeconds, std::nullopt},
        {{"--order-stage-seconds", "5", "--message-port", "9001"}, 5, 9001},
        {{"--order-stage-seconds", "0"}, std::nullopt, std::nullopt},
        {{"--order-stage-seconds", "soon"}, std::nullopt, std::nullopt},
        {{"--message-port", "70000"}, std::nullopt, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.arguments.join(u' ').toStdString());
        QString error;
        const auto options = parsedOptions(c.arguments, &error);
        // Parsing succeeds exactly when the case expects a stage length; a failure must leave an
        // error message.
        ASSERT_EQ(options.has_value(), c.stageSeconds.has_value());
        if (!options) {
            EXPECT_FALSE(error.isEmpty());
            continue;
        }
        EXPECT_EQ(options->orderStageSeconds, *c.stageSeconds);
        EXPECT_EQ(options->messagePort, c.messagePort);
    }
}
