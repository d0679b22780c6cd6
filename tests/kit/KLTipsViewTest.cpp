/*
 * Checks the toast. It appears centred at 1.2 scale, holds for a second, then shrinks and fades
 * over 400 ms and is removed. A given duration first shrinks it to half and grows it back. Its box
 * is one line of text with 10 points around it, and fading leaves no pixels behind. Toasts stack,
 * can be deleted early, and are only logged when no window exists. visibleTips is how the tests
 * see which toasts are shown.
 */
#include "kit/KLTipsView.h"

#include "platform/ui/ViewController.h"
#include "platform/ui/Window.h"
#include "support/UiTest.h"

#include <QLabel>
#include <QScreen>

class KLTipsViewTest : public UiTest
{
protected:
    KLTipsView* onlyTips()
    {
        const QList<KLTipsView*> shown = KLTipsView::visibleTips();
        // The result is null unless exactly one toast is shown, so a leftover toast fails the
        // check.
        return shown.size() == 1 ? shown.first() : nullptr;
    }

    // What the window shows on screen: its backing store as last flushed, not a fresh rendering.
    QImage shown() { return window().screen()->grabWindow(window().winId()).toImage(); }

    // The clock moves on frame by frame, each frame drawn and flushed, as on a display.
    void playFrames(qint64 ms)
    {
        constexpr qint64 kFrameMs = 16;
        // The clock moves in 16 ms steps, so the last step may overshoot ms by up to 15.
        for (qint64 played = 0; played < ms; played += kFrameMs)
            advance(kFrameMs);
        processEvents();
    }
};

namespace {
// The smallest rectangle holding every pixel where the two pictures differ.
QRect differences(const QImage& before, const QImage& after)
{
    // The rectangle starts null and grows by each differing pixel, so it stays null only for
    // identical images. The after image is read with before's dimensions.
    QRect changed;
    for (int y = 0; y < before.height(); ++y) {
        for (int x = 0; x < before.width(); ++x) {
            if (before.pixel(x, y) != after.pixel(x, y))
                changed |= QRect(x, y, 1, 1);
        }
    }
    return changed;
}
} // namespace

TEST_F(KLTipsViewTest, PopsUpInTheMiddleHoldsASecondThenShrinksFadesAndGoes)
{
    const QString text = QStringLiteral("请求失败，请重试");
    KLTipsView::showTips(text);

    KLTipsView* tips = onlyTips();
    ASSERT_NE(tips, nullptr);
    EXPECT_TRUE(shows(text));
    const QLabel* label = tips->tipLabel();
    EXPECT_EQ(label->font().pixelSize(), 15);
    EXPECT_EQ(label->palette().color(QPalette::WindowText), QColor(Qt::white));
    EXPECT_EQ(tips->size(), label->size() + QSize(20, 20)) << "10 points of black on every side";
    EXPECT_EQ(label->pos(), QPoint(10, 10));
    // The centres are compared in floating point, allowing one point of rounding.
    const QPointF offCentre = QRectF(tips->geometry()).center() - QRectF(window().rect()).center();
    EXPECT_LE(offCentre.manhattanLength(), 1.0);
    EXPECT_DOUBLE_EQ(tips->transformScale(), 1.2) << "shown at once at its popped size";
    // The frame is the scaled box, 1.2 times the unscaled width.
    EXPECT_DOUBLE_EQ(tips->frame().width(), tips->width() * 1.2);

    // At 999 ms the toast is still in the one-second hold.
    advance(999);
    EXPECT_DOUBLE_EQ(tips->transformScale(), 1.2);
    EXPECT_DOUBLE_EQ(tips->alpha(), 1.0);
    // At 1200 ms it is midway through shrinking and fading.
    advance(201);
    EXPECT_GT(tips->transformScale(), 1.0);
    EXPECT_LT(tips->transformScale(), 1.2);
    EXPECT_GT(tips->alpha(), 0.0);
    EXPECT_LT(tips->alpha(), 1.0);
    // It is still listed at 1399 ms and gone at 1400, so the hide takes 400 ms.
    advance(199);
    EXPECT_EQ(onlyTips(), tips);
    advance(1);
    EXPECT_TRUE(KLTipsView::visibleTips().isEmpty());
    EXPECT_FALSE(shows(text));
}

// The pop-up takes two durations; the hiding starts at one second whatever they are.
TEST_F(KLTipsViewTest, ADurationShrinksToHalfThenGrowsUntilTheHidingTakesOver)
{
    // With a duration of 0.75 s, it starts at scale 1.0, not popped.
    KLTipsView::showTips(QStringLiteral("暂无优惠券"), 0.75);
    KLTipsView* tips = onlyTips();
    ASSERT_NE(tips, nullptr);
    EXPECT_DOUBLE_EQ(tips->transformScale(), 1.0);

    advance(750);
    EXPECT_DOUBLE_EQ(tips->transformScale(), 0.5);
    advance(249);
    const qreal growing = tips->transformScale();
    EXPECT_GT(growing, 0.5);
    EXPECT_LT(growing, 1.2);
    EXPECT_DOUBLE_EQ(tips->alpha(), 1.0);

    // At 1100 ms the hiding, begun at 1000, has started to fade the toast.
    advance(101);
    EXPECT_LT(tips->alpha(), 1.0) << "hiding while still growing";
    // It is still present at 1749 ms and removed at 1750, later than the 1400 of the plain toast.
    advance(649);
    EXPECT_EQ(onlyTips(), tips);
    advance(1);
    EXPECT_EQ(onlyTips(), nullptr);
}

TEST_F(KLTipsViewTest, TheBoxFitsItsOneLineWhateverTheText)
{
    // An empty text leaves only the 10-point padding on each side, 20 by 20.
    KLTipsView::showTips(QString());
    KLTipsView* empty = onlyTips();
    ASSERT_NE(empty, nullptr);
    EXPECT_EQ(empty->size(), QSize(20, 20));
    // 1400 ms removes the first toast, so onlyTips sees only the next one.
    advance(1400);

    const QString longText = QStringLiteral("您当前处于未登录状态，登录之后购买才可以获得返利哦~请先登录");
    KLTipsView::showTips(longText);
    KLTipsView* wide = onlyTips();
    ASSERT_NE(wide, nullptr);
    EXPECT_GT(wide->width(), window().width()) << "never wrapped or cut";
    EXPECT_EQ(wide->tipLabel()->text(), longText);
    EXPECT_LT(wide->tipLabel()->height(), 2 * wide->tipLabel()->fontMetrics().height()) << "one line";
}

// The toast draws past its frame while popped up; as it shrinks back and fades, every pixel it drew
// is painted over, so the window ends as it was before the toast.
TEST_F(KLTipsViewTest, AFadedToastLeavesNothingBehind)
{
    // A plain screen gives a known background to compare against.
    setRoot(std::make_unique<ViewController>());
    playFrames(100);
    const QImage before = shown();
    // Duration 0 covers the plain pop-up path, and 0.3 the shrink-and-grow path.
    for (double duration : {0.0, 0.3}) {
        SCOPED_TRACE(duration);
        KLTipsView::showTips(QStringLiteral("活动已结束"), duration);
        playFrames(200);
        // The toast must change some pixels at 200 ms, or the later check would prove nothing.
        ASSERT_FALSE(differences(before, shown()).isNull()) << "the toast is on screen";
        // By 1700 ms in all, both kinds of toast have been removed.
        playFrames(1500);
        ASSERT_TRUE(KLTipsView::visibleTips().isEmpty());
        const QRect left = differences(before, shown());
        EXPECT_TRUE(left.isNull()) << "left at x " << left.x() << "-" << left.right() << ", y " << left.y()
                                   << "-" << left.bottom();
    }
}

TEST_F(KLTipsViewTest, TwoToastsLieOnTopOfEachOtherTheLaterAbove)
{
    KLTipsView::showTips(QStringLiteral("一"));
    advance(500);
    KLTipsView::showTips(QStringLiteral("二"));
    const QList<KLTipsView*> shown = KLTipsView::visibleTips();
    ASSERT_EQ(shown.size(), 2);
    EXPECT_EQ(shown.last()->tipLabel()->text(), QStringLiteral("二"));
    // Both are centred on one point, and the later toast is last in the list.
    EXPECT_EQ(shown.first()->geometry().center(), shown.last()->geometry().center());

    // At 1400 ms the first toast is gone and the second, shown at 500, stays until 1900.
    advance(900);
    ASSERT_EQ(KLTipsView::visibleTips().size(), 1);
    advance(500);
    EXPECT_TRUE(KLTipsView::visibleTips().isEmpty());
}

TEST_F(KLTipsViewTest, AToastRemovedEarlyLeavesNothingToAnimate)
{
    KLTipsView::showTips(QStringLiteral("收藏成功"), 0.5);
    KLTipsView* tips = onlyTips();
    ASSERT_NE(tips, nullptr);
    advance(100);
    // The toast is deleted mid-animation, and advance(0) lets the deletion happen before the clock
    // moves on.
    tips->deleteLater();
    advance(0);
    // The remaining animation time must not touch the deleted toast.
    advance(3000);
    EXPECT_TRUE(KLTipsView::visibleTips().isEmpty());
}

TEST_F(KLTipsViewTest, ABareBoxHasNoLabelUntilBuilt)
{
    // The toast is constructed directly, not through showTips.
    KLTipsView bare;
    EXPECT_EQ(bare.tipLabel(), nullptr);
    bare.createTips(QStringLiteral("好"));
    ASSERT_NE(bare.tipLabel(), nullptr);
    EXPECT_EQ(bare.tipLabel()->text(), QStringLiteral("好"));
}

// This fixture is based on AppTest rather than UiTest, so no key window exists.
class KLTipsViewWithoutWindowTest : public AppTest
{
};

TEST_F(KLTipsViewWithoutWindowTest, IsDroppedWithALogLine)
{
    ASSERT_EQ(Window::keyWindow(), nullptr);
    KLTipsView::showTips(QStringLiteral("请求失败，请重试"));
    // The text goes to the log instead of the screen.
    EXPECT_TRUE(logContains(QStringLiteral("请求失败，请重试")));
}
