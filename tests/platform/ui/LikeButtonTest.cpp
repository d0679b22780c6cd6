/*
 * Checks LikeButton on a plain white panel. A tap flips the liked state, runs the tap handler with
 * the button, and only when turning liked starts a burst that draws past the button's frame for
 * kBurstMs. The button takes no tap when tap-blocked or disabled, and setting it back to unliked
 * stops any burst. Colour checks use one pixel near the heart's middle and a full scan for
 * non-white pixels outside the frame.
 */
#include "platform/ui/LikeButton.h"

#include "platform/ui/LikeButtonBurst.h"
#include "platform/ui/ViewController.h"
#include "platform/ui/Window.h"
#include "support/UiTest.h"

#include <QImage>

namespace {
// The colour of a filled heart.
const QColor kAccent(244, 62, 121);

// Whether any pixel of the image outside the rectangle differs from white.
bool drawsOutside(const QImage& image, const QRect& inside)
{
    // Scans every pixel; this relies on the panel being plain white wherever nothing is drawn.
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (!inside.contains(x, y) && image.pixelColor(x, y) != QColor(Qt::white))
                return true;
        }
    }
    return false;
}
} // namespace

class LikeButtonTest : public UiTest
{
protected:
    void SetUp() override
    {
        UiTest::SetUp();
        auto screen = std::make_unique<ViewController>();
        panel = new QWidget(screen->view());
        panel->setGeometry(100, 100, 100, 100);
        // A white background that fills itself is what lets drawsOutside tell burst pixels apart
        // from the background.
        panel->setAutoFillBackground(true);
        QPalette white = panel->palette();
        white.setColor(QPalette::Window, Qt::white);
        panel->setPalette(white);
        button = new LikeButton(panel);
        button->setGeometry(40, 40, 17, 15);
        button->setGoodsId(QStringLiteral("10001"));
        button->setTapHandler([this](LikeButton* tapped) {
            handled.append(tapped);
            likedInHandler.append(tapped->isLiked());
        });
        setRoot(std::move(screen));
    }

    // (8, 7) is close to the centre of the 17×15 button.
    QColor heartMiddle() { return button->grab().toImage().pixelColor(8, 7); }

    QWidget* panel = nullptr;
    LikeButton* button = nullptr;
    QList<LikeButton*> handled;
    QList<bool> likedInHandler;
};

TEST_F(LikeButtonTest, ATapFlipsTheHeartThenHandsTheButtonToItsHandler)
{
    EXPECT_FALSE(button->isLiked());
    EXPECT_NE(heartMiddle(), kAccent) << "an empty heart";

    ASSERT_TRUE(tap(button));
    EXPECT_TRUE(button->isLiked());
    EXPECT_TRUE(button->isBursting());
    advance(LikeButton::kBurstMs);
    EXPECT_FALSE(button->isBursting());
    EXPECT_EQ(heartMiddle(), kAccent) << "a filled heart";

    ASSERT_TRUE(tap(button));
    EXPECT_FALSE(button->isLiked());
    EXPECT_FALSE(button->isBursting()) << "only turning liked bursts";

    EXPECT_EQ(handled, (QList<LikeButton*>{button, button}));
    // The handler runs after the flip, so it sees the new state: liked on the first tap, unliked
    // on the second.
    EXPECT_EQ(likedInHandler, (QList<bool>{true, false}));
    EXPECT_EQ(button->goodsId(), QStringLiteral("10001"));
}

TEST_F(LikeButtonTest, ABlockedOrDisabledHeartTakesNoTap)
{
    button->setTapBlocked(true);
    // The result of the tap is not checked, since only the lack of any state change matters here.
    tap(button);
    EXPECT_FALSE(button->isLiked());

    button->setTapBlocked(false);
    button->setEnabled(false);
    // A disabled button does not take the tap at all, so tap() reports failure.
    EXPECT_FALSE(tap(button));
    EXPECT_FALSE(button->isLiked());
    EXPECT_TRUE(handled.isEmpty());

    button->setEnabled(true);
    ASSERT_TRUE(tap(button));
    EXPECT_TRUE(button->isLiked());
}

TEST_F(LikeButtonTest, TheBurstReachesPastTheButtonAndIsGoneWhenSetBack)
{
    const QRect frame = button->geometry();
    EXPECT_FALSE(drawsOutside(panel->grab().toImage(), frame));

    ASSERT_TRUE(tap(button));
    // At 120 ms the ring is up and at 320 ms the sparks are; both reach outside the frame.
    advance(120);
    EXPECT_TRUE(drawsOutside(panel->grab().toImage(), frame)) << "the ring around the heart";
    advance(200);
    EXPECT_TRUE(drawsOutside(panel->grab().toImage(), frame)) << "the sparks";

    // The owner sets it back (a logged-out user): the burst stops at once.
    button->setLiked(false);
    // Setting the state by hand cuts the burst short and clears the heart.
    EXPECT_FALSE(button->isBursting());
    EXPECT_FALSE(drawsOutside(panel->grab().toImage(), frame));
    EXPECT_NE(heartMiddle(), kAccent);
}
