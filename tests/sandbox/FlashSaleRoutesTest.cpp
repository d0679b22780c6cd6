/*
 * Checks the sandbox's flash-sale routes and the FlashSaleSlot arithmetic behind them, with the
 * fixture's clock fixed at kNowS. The session route lists five slots around now, and the goods
 * route pages through one slot's goods, found by its clock label. The last test checks that the
 * slot length comes from SandboxOptions: two hours unless the command line sets it.
 */
#include "ParsedOptions.h"
#include "SandboxServerFixture.h"
#include "sandbox/core/SandboxOptions.h"
#include "sandbox/flashsale/FlashSaleSlot.h"

#include <QJsonArray>

namespace {
const QString kSessions = QStringLiteral("mod=appapi&act=dgmiaosha");
const QString kGoods = QStringLiteral("mod=appapi&act=dgmiaosha&ctrl=getgoods");
// 2030-01-01 10:30 UTC: half an hour into an even two-hour slot.
constexpr qint64 kNowS = 1893493800;
} // namespace

class FlashSaleRoutesTest : public SandboxServerFixture
{
protected:
    void SetUp() override
    {
        SandboxServerFixture::SetUp();
        // setNow takes milliseconds, while kNowS is in seconds. The clock is set before the server
        // starts.
        clock().setNow(kNowS * 1000);
        startServer();
    }

    QJsonArray sessions()
    {
        // The slots sit in data.app_miaosha_time, and on this route "success" is the number 1.
        const QJsonObject reply = client().postSigned(kSessions).json();
        EXPECT_EQ(reply[QStringLiteral("success")], QJsonValue(1));
        return reply[QStringLiteral("data")][QStringLiteral("app_miaosha_time")].toArray();
    }

    // Asks for page p of the slot whose label is passed as "time_", 20 goods per page.
    QJsonObject goodsPage(const QString& label, int p)
    {
        return client()
            .postSigned(
                kGoods,
                {{QStringLiteral("time_"), label}, {QStringLiteral("p"), p}, {QStringLiteral("num"), 20}})
            .json();
    }
};

TEST_F(FlashSaleRoutesTest, SlotsLieAroundNowOneOverOneRunningThreeComing)
{
    const QJsonArray slots = sessions();
    ASSERT_EQ(slots.size(), 5);
    const QStringList states{QStringLiteral("已结束"), QStringLiteral("疯抢中"), QStringLiteral("即将开始"),
                             QStringLiteral("即将开始"), QStringLiteral("即将开始")};
    // In Beijing time, whatever the machine's zone: the running slot began at 10:00 UTC.
    const QStringList labels{QStringLiteral("16:00"), QStringLiteral("18:00"), QStringLiteral("20:00"),
                             QStringLiteral("22:00"), QStringLiteral("00:00")};
    for (int i = 0; i < slots.size(); ++i) {
        const QJsonObject slot = slots.at(i).toObject();
        SCOPED_TRACE(i);
        EXPECT_EQ(slot[QStringLiteral("str")].toString(), states.at(i));
        const qint64 start = slot[QStringLiteral("start_time")].toString().toLongLong();
        // kNowS is 30 minutes into the running slot, so slot 1 starts 1800 s earlier. Each step of
        // i moves 7200 s, so slot 0 starts two hours before that and slot 4 starts six hours after
        // it. Times come back as strings of seconds.
        EXPECT_EQ(start, kNowS - 1800 + (i - 1) * 7200);
        EXPECT_EQ(slot[QStringLiteral("end_time")].toString().toLongLong(), start + 7200);
        // Labels are start times at UTC+8. The running slot starts at 10:00 UTC, which gives
        // 18:00, and the last slot wraps to 00:00.
        EXPECT_EQ(slot[QStringLiteral("time")].toString(), labels.at(i));
    }
}

TEST_F(FlashSaleRoutesTest, ARunningSlotSellsInPagesOf20WithTypedValues)
{
    // The running slot's label is taken from the session list, so the test follows the clock.
    const QString running = sessions().at(1)[QStringLiteral("time")].toString();
    QList<int> sizes;
    for (int p = 1; p <= 4; ++p) {
        const QJsonObject reply = goodsPage(running, p);
        // On the goods route "success" is the string "1", unlike the number on the session route.
        EXPECT_EQ(reply[QStringLiteral("success")], QJsonValue(QStringLiteral("1")));
        sizes.append(static_cast<int>(reply[QStringLiteral("data")].toArray().size()));
    }
    // The running slot holds 45 goods: two full pages of 20, then 5, then an empty page past the
    // end.
    EXPECT_EQ(sizes, (QList<int>{20, 20, 5, 0}));

    QSet<QString> states;
    for (const QJsonValue& value : goodsPage(running, 1)[QStringLiteral("data")].toArray()) {
        const QJsonObject good = value.toObject();
        EXPECT_TRUE(good[QStringLiteral("state")].isBool());
        EXPECT_TRUE(good[QStringLiteral("isRemind")].isBool());
        EXPECT_TRUE(good[QStringLiteral("soldCount")].isDouble());
        EXPECT_TRUE(good[QStringLiteral("jindu")].isString());
        // "stock" is a numeric string while "soldCount" is a JSON number, so the two are read in
        // different ways before they are compared.
        const int stock = good[QStringLiteral("stock")].toString().toInt();
        const int sold = good[QStringLiteral("soldCount")].toInt();
        EXPECT_LE(sold, stock);
        EXPECT_EQ(good[QStringLiteral("str")].toString(),
                  sold == stock ? QStringLiteral("已抢完") : QStringLiteral("马上抢"));
        EXPECT_FALSE(good[QStringLiteral("highcommission_wap_url")].toString().isEmpty());
        states.insert(good[QStringLiteral("str")].toString());
    }
    // The first page must mix goods that are sold out (sold equals stock) with goods still on
    // sale.
    EXPECT_EQ(states, (QSet<QString>{QStringLiteral("马上抢"), QStringLiteral("已抢完")}));
}

TEST_F(FlashSaleRoutesTest, AComingSlotHasNotStartedAndAnOverOneHasEnded)
{
    const QJsonArray slots = sessions();
    const QJsonObject coming = goodsPage(slots.at(2)[QStringLiteral("time")].toString(), 1);
    const QJsonObject first = coming[QStringLiteral("data")].toArray().first().toObject();
    EXPECT_EQ(first[QStringLiteral("str")].toString(), QStringLiteral("未开始"));
    EXPECT_EQ(first[QStringLiteral("state")], QJsonValue(false));
    EXPECT_EQ(first[QStringLiteral("soldCount")], QJsonValue(0));
    // Goods of a slot that has not started show zero sold and a false state. "str2" ends with a
    // fixed suffix after the start time.
    EXPECT_TRUE(first[QStringLiteral("str2")].toString().endsWith(QStringLiteral("开抢")));

    // An ended slot and a label that matches no slot ("03:17") both get "success" "0" and the same
    // message.
    for (const QString& label : {slots.at(0)[QStringLiteral("time")].toString(), QStringLiteral("03:17")}) {
        const QJsonObject over = goodsPage(label, 1);
        EXPECT_EQ(over[QStringLiteral("success")], QJsonValue(QStringLiteral("0")));
        EXPECT_EQ(over[QStringLiteral("msg")].toString(), QStringLiteral("活动已结束"));
    }
}

TEST(FlashSaleSlot, AOneMinuteSlotStartsTheNextWithinAMinute)
{
    // kNowS is a whole minute, so with 60-second slots kNowS+25 lies in the slot that starts at
    // kNowS, and the next slot starts at kNowS+60.
    const QList<FlashSaleSlot> slots = FlashSaleSlot::around(kNowS + 25, 60);
    ASSERT_EQ(slots.size(), 5);
    EXPECT_EQ(slots.at(1).state, FlashSaleSlot::State::Running);
    EXPECT_EQ(slots.at(2).start, kNowS + 60);
    // Looking the next slot up at exactly its start time finds it running, so a slot's start is
    // counted as inside it.
    EXPECT_EQ(FlashSaleSlot::find(slots.at(2).label, kNowS + 60, 60).state, FlashSaleSlot::State::Running);
}

TEST(SandboxOptions, TheFlashSaleSlotLengthIsTwoHoursUnlessSet)
{
    struct Case
    {
        QStringList arguments;
        int minutes;
    };
    // No flag gives 120 minutes. A value of 0 or a non-number makes parsedOptions fail, which
    // minutes 0 marks here.
    for (const Case& c :
         {Case{{}, 120}, Case{{QStringLiteral("--flash-slot-minutes"), QStringLiteral("1")}, 1},
          Case{{QStringLiteral("--flash-slot-minutes"), QStringLiteral("0")}, 0},
          Case{{QStringLiteral("--flash-slot-minutes"), QStringLiteral("x")}, 0}}) {
        QString error;
        const auto options = parsedOptions(c.arguments, &error);
        EXPECT_EQ(options.has_value(), c.minutes > 0);
        if (options) {
            EXPECT_EQ(options->flashSlotMinutes, c.minutes);
        }
    }
}
