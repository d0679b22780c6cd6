/*
 * Tests the two goods rows of the seckill list. The running row shows a state button, prices,
 * rebate, a sold-count bar and a coupon price; the upcoming row shows a time text and a reminder
 * count. Rows hang off the view of a ViewController set as the window's root. runningRow places a
 * row at y 100 with the fixed row height and records the flag each button callback receives in
 * clicks. Loops delete each row before the next case, so that widgets from earlier cases never
 * overlap later ones.
 */
#include "kit/BarLabel.h"
#include "kit/CustomProgress.h"
#include "kit/Rendering.h"
#include "kit/RoundedBar.h"
#include "platform/ui/Button.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/ViewController.h"
#include "platform/ui/Window.h"
#include "promotions/KLHSecKillBeginCell.h"
#include "promotions/KLHSecKillTBDCell.h"
#include "support/UiTest.h"

#include <QLabel>

namespace {
// The button backgrounds expected for tappable states and for sold-out states.
const QColor kAccent(244, 62, 121);
const QColor kGrey(0xee, 0xee, 0xee);

// Fixed prices: price 9.90, rebate 1.20, sales and jindu 45, coupon-price 4.90. The coupon
// defaults to "0.00", which the row treats as no coupon.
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
        // Lets the root controller's view settle before any row is added to it.
        processEvents();
    }

    KLHSecKillBeginCell* runningRow(const KLHSecKillProudctModel& model)
    {
        auto* row = new KLHSecKillBeginCell(host);
        row->setGeometry(0, 100, 375, KLHSecKillBeginCell::kHeight);
        row->setModel(model);
        // Only the second argument is kept; a tappable state is expected to pass false.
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
    // Both open and not-started states keep the accent colour and take taps. All three sold-out
    // spellings turn grey and take none.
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
    // With a nonzero coupon (5.00), the coupon label shows the model's qh_money (4.90), not the
    // coupon amount itself.
    EXPECT_EQ(row->realPriceLabel()->text(), QStringLiteral("¥9.90"));
    EXPECT_EQ(row->rebateLabel()->text(), QStringLiteral("再返1.20"));
    EXPECT_EQ(row->soldCountLabel()->text(), QStringLiteral("已抢45件"));
    EXPECT_EQ(row->couponLabel()->text(), QStringLiteral("券后价:4.90"));
    const CustomProgress* bar = row->progressView();
    // A jindu of 45 fills 45 percent of the bar, within one point. For example, a 200-point bar
    // gets a 90-point filled image.
    EXPECT_NEAR(bar->leftimg()->width(), bar->width() * 0.45, 1);
    // The row's geometry is in its parent's coordinates and the button's in the row's, so the
    // button ends 110 points below the row's top.
    EXPECT_EQ(row->stateButton()->geometry().bottom() + 1, 110);
    // Both "0.00" and an empty coupon clear the coupon label.
    for (const char* none : {"0.00", ""}) {
        row->setModel(good(QStringLiteral("马上抢"), QString::fromUtf8(none)));
        EXPECT_EQ(row->couponLabel()->text(), QString());
    }
    // A jindu that does not read as a number leaves the bar's fill at zero width.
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
    // A missing str2 falls back to the state text, an empty str2 shows nothing, and a given str2
    // is shown as is. An empty tixing counts as 0 reminders.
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
    // An upcoming row at width 375 needs more than 110 points.
    EXPECT_GT(KLHSecKillTBDCell::heightForModel(good(QStringLiteral("未开始")), 375), 110);
}

// The sold count sits in a 15-point bar, thinner than its line: its glyphs show whole, a point clear
// of the bar's border, as far from its top as from its bottom.
TEST_F(SecKillRowsTest, TheSoldCountShowsWholeAndCentredInItsBar)
{
    // A short and a five-digit count, so that a wide text is also checked against the bar's
    // height.
    for (const char* sales : {"45", "12345"}) {
        SCOPED_TRACE(sales);
        KLHSecKillProudctModel model = good(QStringLiteral("马上抢"));
        model.goods_sales = QString::fromUtf8(sales);
        KLHSecKillBeginCell* row = runningRow(model);
        QLabel* label = row->soldCountLabel();
        // The label lies exactly over the progress bar.
        EXPECT_EQ(label->geometry(), row->progressView()->geometry());
        const QRect ink = inkBounds(*label);
        ASSERT_FALSE(ink.isEmpty());
        // The ink starts at least one pixel inside the top border. With label height h, the bottom
        // ink row may be at most h - 2 - kBorder.
        EXPECT_GE(ink.top(), BarLabel::kBorder + 1);
        EXPECT_LE(ink.bottom(), label->height() - 2 - BarLabel::kBorder);
        // The space above the ink and the space below it differ by at most one pixel.
        EXPECT_LE(std::abs(ink.top() - (label->height() - 1 - ink.bottom())), 1) << "centred";
        delete row;
    }
}

// A title of two lines leaves less room above the bar: at every screen width the title, the prices,
// the coupon price and the bar still follow each other down the row, their glyphs apart.
TEST_F(SecKillRowsTest, UnderATwoLineTitleTheCouponPriceStaysAboveTheBar)
{
    // Moves a label's ink box into row coordinates, so that boxes of different labels can be
    // compared.
    const auto ink = [](QWidget* label) { return inkBounds(*label).translated(label->pos()); };
    // Small, medium and large screen sizes, since the row's layout depends on the width.
    for (const QSize screen : {QSize(320, 568), QSize(375, 667), QSize(414, 736)}) {
        SCOPED_TRACE(screen.width());
        window().setScreenSize(screen);
        KLHSecKillProudctModel model = good(QStringLiteral("马上抢"), QStringLiteral("5.00"));
        model.goods_title = QStringLiteral("母婴推荐纯棉婴儿连体衣母婴店同款宝宝秋冬");
        auto* row = new KLHSecKillBeginCell(host);
        row->setGeometry(0, 100, screen.width(), KLHSecKillBeginCell::kHeight);
        row->setModel(model);
        row->show();
        const QRect title = ink(row->proDescriptionLabel());
        const QRect price = ink(row->realPriceLabel());
        const QRect coupon = ink(row->couponLabel());
        const QRect bar = row->progressView()->geometry();
        // A label taller than one line spacing has wrapped onto a second line.
        EXPECT_GT(row->proDescriptionLabel()->height(),
                  row->proDescriptionLabel()->fontMetrics().lineSpacing())
            << "two lines";
        EXPECT_LT(title.bottom(), price.top());
        EXPECT_LT(price.bottom(), coupon.top());
        EXPECT_LT(coupon.bottom(), bar.top()) << "the coupon price's glyphs end above the bar";
        delete row;
    }
}
