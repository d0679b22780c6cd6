#include "kit/CustomProgress.h"
#include "kit/RoundedBar.h"
#include "platform/ui/Button.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/ViewController.h"
#include "promotions/KLHSecKillBeginCell.h"
#include "promotions/KLHSecKillTBDCell.h"
#include "support/UiTest.h"

#include <QLabel>

namespace {
const QColor kAccent(244, 62, 121);
const QColor kGrey(0xee, 0xee, 0xee);

KLHSecKillProudctModel good(const QString& state, const QString& coupon = QStringLiteral("0.00"))
{
    KLHSecKillProudctModel model;
    model.ID = QStringLiteral("g1");
    model.goods_title = QStringLiteral("秒杀好物");
    model.goods_price = QStringLiteral("9.90");
    model.goods_cost_price = QStringLiteral("29.90");
    model.fcommission = QStringLiteral("1.20");
    model.goods_sales = QStringLiteral("45");
    model.jindu = QStringLiteral("45");
    model.yhq_price = coupon;
    model.qh_money = QStringLiteral("4.90");
    model.str = state;
    return model;
}
} // namespace

class SecKillRowsTest : public UiTest
{
protected:
    void SetUp() override
    {
        UiTest::SetUp();
        host = setRoot(std::make_unique<ViewController>())->view();
        processEvents();
    }

    KLHSecKillBeginCell* runningRow(const KLHSecKillProudctModel& model)
    {
        auto* row = new KLHSecKillBeginCell(host);
        row->setGeometry(0, 100, 375, KLHSecKillBeginCell::kHeight);
        row->setModel(model);
        row->setButtonClickBlock([this](int, bool notSelected) { clicks.append(notSelected); });
        row->show();
        return row;
    }

    QWidget* host = nullptr;
    QList<bool> clicks;
};

// Whatever the sold-out text, the button says it on grey and takes no tap.
TEST_F(SecKillRowsTest, TheButtonShowsTheStateAndEverySoldOutTextIsGreyAndUntappable)
{
    struct Case
    {
        const char* state;
        QColor background;
        bool tappable;
    };
    const Case cases[] = {{"马上抢", kAccent, true},
                          {"未开始", kAccent, true},
                          {"已抢完", kGrey, false},
                          {"己抢光", kGrey, false},
                          {"已抢光", kGrey, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.state);
        clicks.clear();
        KLHSecKillBeginCell* row = runningRow(good(QString::fromUtf8(c.state)));
        EXPECT_EQ(row->stateButton()->text(), QString::fromUtf8(c.state));
        EXPECT_EQ(row->stateButton()->backgroundColor(), c.background);
        tap(row->stateButton());
        processEvents();
        // Sizes first: comparing two empty lists of bool passes a null pointer to memcmp.
        ASSERT_EQ(clicks.size(), c.tappable ? 1 : 0);
        if (c.tappable) {
            EXPECT_FALSE(clicks.first());
        }
        delete row;
    }
}

TEST_F(SecKillRowsTest, ARunningRowShowsPricesRebateSalesProgressAndTheCouponPrice)
{
    KLHSecKillBeginCell* row = runningRow(good(QStringLiteral("马上抢"), QStringLiteral("5.00")));
    EXPECT_EQ(row->realPriceLabel()->text(), QStringLiteral("¥9.90"));
    EXPECT_EQ(row->rebateLabel()->text(), QStringLiteral("再返1.20"));
    EXPECT_EQ(row->soldCountLabel()->text(), QStringLiteral("已抢45件"));
    EXPECT_EQ(row->couponLabel()->text(), QStringLiteral("券后价:4.90"));
    const CustomProgress* bar = row->progressView();
    EXPECT_NEAR(bar->leftimg()->width(), bar->width() * 0.45, 1);
    EXPECT_EQ(row->stateButton()->geometry().bottom() + 1, 110);
    for (const char* none : {"0.00", ""}) {
        row->setModel(good(QStringLiteral("马上抢"), QString::fromUtf8(none)));
        EXPECT_EQ(row->couponLabel()->text(), QString());
    }
    KLHSecKillProudctModel unreadable = good(QStringLiteral("马上抢"));
    unreadable.jindu = QStringLiteral("很多");
    row->setModel(unreadable);
    EXPECT_EQ(bar->leftimg()->width(), 0);
}

TEST_F(SecKillRowsTest, AnUpcomingRowPrefersItsOwnTimeTextAndCountsReminders)
{
    struct Case
    {
        std::optional<QString> str2;
        QString tixing;
        QString time;
        QString reminders;
    };
    const Case cases[] = {
        {std::nullopt, {}, QStringLiteral("未开始"), QStringLiteral("已有0人设置提醒")},
        {QString(), QStringLiteral("12"), QString(), QStringLiteral("已有12人设置提醒")},
        {QStringLiteral("明日10:00"), {}, QStringLiteral("明日10:00"), QStringLiteral("已有0人设置提醒")}};
    for (const Case& c : cases) {
        KLHSecKillProudctModel model = good(QStringLiteral("未开始"));
        model.str2 = c.str2;
        model.tixing = c.tixing;
        KLHSecKillTBDCell row(host);
        row.resize(375, 130);
        row.setModel(model);
        EXPECT_EQ(row.tbdTimeLabel()->text(), c.time);
        EXPECT_EQ(row.remindCountLabel()->text(), c.reminders);
    }
    EXPECT_GT(KLHSecKillTBDCell::heightForModel(good(QStringLiteral("未开始")), 375), 110);
}
