/*
 * Tests the launch overlay that covers the first screen and then hands over to the version check.
 * A static chooser maps a screen height to a launch image name. Before each test, the fixture puts
 * a first screen with a counted button under the overlay. Each test calls animWithWindow and then
 * advances the fake clock through the hold and the fade, checking the overlay's place, picture,
 * scale and alpha. Taps must not reach the screen beneath until the very end, when
 * versionCheckRequested is emitted once and the overlay deletes itself.
 */
#include "app/CoreLaunchLite.h"

#include "platform/ui/Button.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/ViewController.h"
#include "platform/ui/Window.h"
#include "support/UiTest.h"

#include <QImage>

// Heights with no picture of their own (480, 812 and 0) fall back to LaunchImage-700, while 414 is
// expected to get the same picture as 736.
TEST(CoreLaunchLite, ChoosesTheLaunchImageByScreenHeight)
{
    struct Case
    {
        int height;
        const char* name;
    };
    for (const Case& c :
         {Case{568, "LaunchImage-700-568h"}, Case{667, "LaunchImage-800-667h"},
          Case{736, "LaunchImage-800-Portrait-736h"}, Case{414, "LaunchImage-800-Portrait-736h"},
          Case{480, "LaunchImage-700"}, Case{812, "LaunchImage-700"}, Case{0, "LaunchImage-700"}}) {
        // Streaming the height makes a failing row name its own case.
        EXPECT_EQ(CoreLaunchLite::launchImageName(c.height), QString::fromLatin1(c.name)) << c.height;
    }
}

// A first screen with a button under the overlay; taps on it are counted.
class CoreLaunchLiteTest : public UiTest
{
protected:
    void SetUp() override
    {
        UiTest::SetUp();
        root_ = setRoot(screenWithButton(&taps_));
        // launch_ is a QPointer, so tests can check that it turned null once the overlay deleted
        // itself.
        launch_ = new CoreLaunchLite(&window());
        // checks_ counts the hand-over, and the tests expect it to stay 0 until the last
        // millisecond of the fade.
        QObject::connect(launch_, &CoreLaunchLite::versionCheckRequested, [this] { ++checks_; });
    }

    static std::unique_ptr<ViewController> screenWithButton(int* taps)
    {
        auto screen = std::make_unique<ViewController>();
        auto* button = new Button(screen->view());
        button->setObjectName(QStringLiteral("underneath"));
        // The button lies inside the 375x667 area the overlay covers, so the overlay decides
        // whether a tap on it gets through.
        button->setGeometry(100, 300, 175, 60);
        QObject::connect(button, &Button::clicked, [taps] { ++*taps; });
        return screen;
    }

    // This is false while the overlay still takes the tap and true once the button beneath
    // receives it.
    bool tapUnderneath() { return tap(findVisible(QStringLiteral("underneath"))); }

    static QPixmap filled(const QColor& colour)
    {
        QPixmap picture(375, 667);
        picture.fill(colour);
        return picture;
    }

    ViewController* root_ = nullptr;
    QPointer<CoreLaunchLite> launch_;
    int taps_ = 0;
    int checks_ = 0;
};

TEST_F(CoreLaunchLiteTest, CoversTheFirstScreenFor4500MsThenHandsOverToTheVersionCheck)
{
    launch_->animWithWindow(&window(), {});
    ImageView* overlay = launch_->imageV();
    ASSERT_TRUE(overlay);
    EXPECT_EQ(overlay->parentWidget(), &window()) << "above the content, not part of the first screen";
    EXPECT_EQ(overlay->geometry(), QRect(0, 0, 375, 667));
    EXPECT_EQ(overlay->image().size(), QSize(375, 667)) << "the launch image for a 667-point screen";
    EXPECT_FALSE(tapUnderneath());

    // Half-way through the fade, a scale above 1.5 and an alpha below 0.5 show that both move
    // faster early on.
    advance(CoreLaunchLite::kHoldMs + CoreLaunchLite::kFadeMs / 2);
    EXPECT_GT(overlay->scale(), 1.5) << "eased out: past the middle of the zoom at half time";
    EXPECT_LT(overlay->scale(), 2.0);
    EXPECT_GT(overlay->alpha(), 0.0);
    EXPECT_LT(overlay->alpha(), 0.5);
    EXPECT_FALSE(tapUnderneath());

    // This is one millisecond short of kHoldMs + kFadeMs: the screen is still covered and no check
    // has been requested.
    advance(CoreLaunchLite::kFadeMs / 2 - 1);
    EXPECT_FALSE(tapUnderneath());
    EXPECT_EQ(checks_, 0);

    // The final millisecond ends the fade, emits the check exactly once and removes the overlay
    // from the window.
    advance(1);
    EXPECT_EQ(checks_, 1);
    EXPECT_FALSE(launch_) << "deleted once ended";
    EXPECT_FALSE(window().findChild<ImageView*>(QStringLiteral("launchOverlay")));
    EXPECT_TRUE(tapUnderneath());
    EXPECT_EQ(taps_, 1);
}

TEST_F(CoreLaunchLiteTest, ShowsTheGivenPictureAndALatePictureInItsPlace)
{
    launch_->animWithWindow(&window(), filled(Qt::blue));
    EXPECT_EQ(window().grabScreenshot().pixelColor(10, 200), QColor(Qt::blue));

    launch_->showImage(filled(Qt::green));
    EXPECT_EQ(window().grabScreenshot().pixelColor(10, 200), QColor(Qt::green));
    // A null pixmap is ignored, so the last good picture stays on screen.
    launch_->showImage(QPixmap());
    EXPECT_EQ(window().grabScreenshot().pixelColor(10, 200), QColor(Qt::green))
        << "no picture changes nothing";
}

// Start-up's chain may put the tab shell in place within half a second.
TEST_F(CoreLaunchLiteTest, ARootReplacedUnderTheOverlayStaysCoveredThroughTheHoldAndTheFade)
{
    launch_->animWithWindow(&window(), filled(Qt::blue));
    advance(500);
    int newTaps = 0;
    setRoot(screenWithButton(&newTaps));
    processEvents();

    // The clock here reads 0.5 + 2.4 = 2.9 s; the later steps reach 3.75 s and 4.499 s, and the
    // final 1 ms lands on the 4.5 s end.
    advance(2400);
    ASSERT_TRUE(launch_->imageV());
    EXPECT_TRUE(launch_->imageV()->isVisible());
    EXPECT_EQ(window().grabScreenshot().pixelColor(10, 200), QColor(Qt::blue)) << "at 2.9 s";
    EXPECT_FALSE(tapUnderneath());

    advance(850);
    EXPECT_TRUE(launch_->imageV()->isVisible());
    EXPECT_GT(launch_->imageV()->scale(), 1.0) << "zooming at 3.75 s";
    EXPECT_LT(launch_->imageV()->alpha(), 1.0);
    EXPECT_FALSE(tapUnderneath());

    advance(749);
    EXPECT_FALSE(tapUnderneath()) << "at 4.499 s";
    EXPECT_EQ(checks_, 0);

    advance(1);
    EXPECT_EQ(checks_, 1);
    EXPECT_FALSE(launch_);
    EXPECT_TRUE(tapUnderneath());
    EXPECT_EQ(newTaps, 1);
    // taps_ stays 0 because the replaced first screen is no longer in the window.
    EXPECT_EQ(taps_, 0);
}

TEST_F(CoreLaunchLiteTest, ARootReplacedUnderTheOverlayTakesTouchesAfterItAllTheSame)
{
    launch_->animWithWindow(&window(), {});
    advance(1000);
    int newTaps = 0;
    ViewController* shell = setRoot(screenWithButton(&newTaps));
    // Whatever switched the new screen's touches off, the overlay's end switches them on.
    shell->view()->setAttribute(Qt::WA_TransparentForMouseEvents);
    processEvents();
    EXPECT_FALSE(tapUnderneath());

    // Since 1000 ms have already passed, this lands exactly on kHoldMs + kFadeMs.
    advance(CoreLaunchLite::kHoldMs + CoreLaunchLite::kFadeMs - 1000);
    EXPECT_EQ(checks_, 1);
    EXPECT_FALSE(launch_);
    EXPECT_TRUE(tapUnderneath());
    EXPECT_EQ(newTaps, 1);
}

TEST_F(CoreLaunchLiteTest, LaunchImageFollowsTheWindowHeight)
{
    Window small(QSize(320, 568));
    // Before animWithWindow is given a window, the picture is sized to the fixture's 375x667
    // window.
    EXPECT_EQ(launch_->launchImage().size(), QSize(375, 667)) << "the key window before it is given one";
    small.setRootViewController(std::make_unique<ViewController>());
    launch_->animWithWindow(&small, {});
    EXPECT_EQ(launch_->launchImage().size(), QSize(320, 568));
    EXPECT_EQ(launch_->imageV()->image().size(), QSize(320, 568));
}

// Keeps pictures of the overlay in /tmp for a person to look at.
TEST_F(CoreLaunchLiteTest, DrawsTheLaunchPictureAcrossTheScreen)
{
    launch_->animWithWindow(&window(), {});
    const QImage shown = window().grabScreenshot();
    ASSERT_TRUE(shown.save(QStringLiteral("/tmp/launch-overlay.png")));
    const QColor top = shown.pixelColor(20, 40);
    // A strongly red, weakly green pixel near the top is taken as the accent colour.
    EXPECT_GT(top.red(), 200);
    EXPECT_LT(top.green(), 130) << "the accent colour behind the logo";

    // This grabs the overlay two thirds of the way into the fade.
    advance(CoreLaunchLite::kHoldMs + CoreLaunchLite::kFadeMs * 2 / 3);
    ASSERT_TRUE(window().grabScreenshot().save(QStringLiteral("/tmp/launch-overlay-fading.png")));
}
