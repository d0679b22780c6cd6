/*
 * Checks two UIApplication helpers: rootViewController returns whatever the test set as the
 * window's root, and launchImage returns a picture only when a known size exactly matches the
 * screen's point size. Other screens get a null pixmap. TearDown clears the screen metrics source,
 * so a source installed by one test never reaches later tests.
 */
#include "app/UIApplicationExtensions.h"

#include "platform/ui/ViewController.h"
#include "platform/ui/Window.h"
#include "service/UIScreenExtension.h"
#include "support/UiTest.h"

class UIApplicationExtensionsTest : public UiTest
{
protected:
    void TearDown() override
    {
        UIScreen::setMetricsSource({});
        UiTest::TearDown();
    }
};

TEST_F(UIApplicationExtensionsTest, RootViewControllerIsTheKeyWindowsRoot)
{
    ViewController* root = setRoot(std::make_unique<ViewController>());
    EXPECT_EQ(UIApplication::rootViewController(), root);
}

TEST_F(UIApplicationExtensionsTest, LaunchImageMatchesTheScreenSizeExactly)
{
    struct Case
    {
        QSizeF screen;
        QSize expected;
    };
    // The last two screens match no image; a null pixmap is compared as an empty QSize. Expected
    // sizes equal the point size and are not doubled by the 2.0 scale.
    for (const Case& c :
         {Case{{320, 480}, {320, 480}}, Case{{320, 568}, {320, 568}}, Case{{375, 667}, {375, 667}},
          Case{{414, 736}, {414, 736}}, Case{{736, 414}, {}}, Case{{375, 812}, {}}}) {
        SCOPED_TRACE(testing::Message() << c.screen.width() << "x" << c.screen.height());
        UIScreen::setMetricsSource([&] { return UIScreen::Metrics{c.screen, 2.0}; });
        const QPixmap image = UIApplication::launchImage();
        EXPECT_EQ(image.isNull() ? QSize() : image.size(), c.expected);
    }
}
