/*
 * Checks UIFont's width-based sizing. scaledSize maps a base size and a screen width to one of
 * three steps: 320, 375 and anything above 375. Each Growth kind adds its own amount at each step.
 * fontWithDevice and navItemFontWithDevice take the width from the key window.
 */
#include "kit/UIFontExtension.h"

#include "platform/ui/Window.h"
#include "support/AppTest.h"

class UIFontExtensionTest : public AppTest
{
};

TEST_F(UIFontExtensionTest, FontsGrowWithTheScreensWidth)
{
    using UIFont::Growth;
    struct Case
    {
        Growth growth;
        qreal narrow;
        qreal middle;
        qreal wide;
    };
    // With a base of 12, Device adds 1.5 and then 3, NavItem and TwoLine add 1 and then 2, and
    // InsuranceCell adds 2 and then 3.5.
    for (const Case& c : {Case{Growth::Device, 12, 13.5, 15}, Case{Growth::NavItem, 12, 13, 14},
                          Case{Growth::TwoLine, 12, 13, 14}, Case{Growth::InsuranceCell, 12, 14, 15.5}}) {
        SCOPED_TRACE(int(c.growth));
        EXPECT_EQ(UIFont::scaledSize(c.growth, 12, 320), c.narrow);
        EXPECT_EQ(UIFont::scaledSize(c.growth, 12, 375), c.middle);
        EXPECT_EQ(UIFont::scaledSize(c.growth, 12, 414), c.wide);
    }
    // 376 already takes the wide step, so the result is 12 + 3 = 15.
    EXPECT_EQ(UIFont::scaledSize(Growth::Device, 12, 376), 15) << "anything above 375 is wide";
}

TEST_F(UIFontExtensionTest, TheFontsFollowTheKeyWindowsWidth)
{
    struct Case
    {
        QSize screen;
        int device;
        int navItem;
    };
    // The system font sits on whole pixels, so 13.5 points round to 14.
    for (const Case& c : {Case{{320, 568}, 12, 12}, Case{{375, 667}, 14, 13}, Case{{414, 736}, 15, 14}}) {
        SCOPED_TRACE(c.screen.width());
        // The window made key here supplies the width that both font helpers read.
        Window window(c.screen);
        window.makeKeyAndVisible();
        EXPECT_EQ(UIFont::fontWithDevice(12).pixelSize(), c.device);
        EXPECT_EQ(UIFont::navItemFontWithDevice(12).pixelSize(), c.navItem);
    }
}
