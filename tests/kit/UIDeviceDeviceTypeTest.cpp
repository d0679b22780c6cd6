/*
 * Checks how UIDevice names the device. platformString picks a phone name from the logical screen
 * size for four known sizes; for any other size it names the model id that getDeviceVersion
 * returns. platformNameOfModel looks ids up in a table, and gives "Simulator" for both desktop
 * architectures. The fixture fakes the screen through UIScreen's metrics source, one size per
 * case, and clears that source after each test.
 */
#include "kit/UIDeviceDeviceType.h"

#include "platform/ui/Font.h"
#include "service/UIScreenExtension.h"

#include <gtest/gtest.h>

class UIDeviceDeviceTypeTest : public ::testing::Test
{
protected:
    // An empty source after each test keeps a faked size from one test from staying set for the
    // next.
    void TearDown() override { UIScreen::setMetricsSource({}); }
    static void setScreen(QSizeF size)
    {
        // The scale stays 2.0 in every case, so only the logical size changes between cases.
        UIScreen::setMetricsSource([size] { return UIScreen::Metrics{size, 2.0}; });
    }
};

TEST_F(UIDeviceDeviceTypeTest, TheScreenNamesThePhoneBeforeTheModel)
{
    struct Case
    {
        QSizeF screen;
        const char* name;
    };
    for (const Case& c : {Case{{320, 480}, "iPhone 4s"}, Case{{320, 568}, "iPhone 5s"},
                          Case{{375, 667}, "iPhone 6"}, Case{{414, 736}, "iPhone 6 plus"}}) {
        SCOPED_TRACE(c.name);
        setScreen(c.screen);
        EXPECT_EQ(UIDevice::platformString(), QString::fromUtf8(c.name));
    }
    // 768 x 1024 matches none of the four phone sizes, so the name falls back to the running
    // machine's model id.
    setScreen({768, 1024});
    EXPECT_EQ(UIDevice::platformString(), UIDevice::platformNameOfModel(UIDevice::getDeviceVersion()));
    EXPECT_FALSE(UIDevice::getDeviceVersion().isEmpty());
}

TEST_F(UIDeviceDeviceTypeTest, ModelIdsByTheTable)
{
    struct Case
    {
        const char* model;
        const char* name;
    };
    for (const Case& c :
         {Case{"iPod1,1", "iPod Touch 1G"}, Case{"iPod5,1", "iPod Touch 5G"}, Case{"iPad1,1", "iPad"},
          Case{"iPad2,4", "iPad 2 New"}, Case{"iPad2,5", "iPad Mini (WiFi)"},
          Case{"iPad3,4", "iPad 4 (WiFi)"}, Case{"i386", "Simulator"}, Case{"x86_64", "Simulator"},
          Case{"iPhone7,2", "iPhone7,2"}, Case{"", ""}}) {
        SCOPED_TRACE(c.model);
        EXPECT_EQ(UIDevice::platformNameOfModel(QString::fromUtf8(c.model)), QString::fromUtf8(c.name));
    }
}

TEST_F(UIDeviceDeviceTypeTest, TheFontGrowsOnTheTwoLargerPhones)
{
    struct Case
    {
        QSizeF screen;
        qreal size;
    };
    // Only widths 414 and 375 grow the asked 14, to 16 and 15. The 320 phone and the 768 tablet
    // keep 14.
    for (const Case& c :
         {Case{{414, 736}, 16}, Case{{375, 667}, 15}, Case{{320, 568}, 14}, Case{{768, 1024}, 14}}) {
        SCOPED_TRACE(c.screen.width());
        setScreen(c.screen);
        const QFont font = UIDevice::returnDifferentDeviceFont(14);
        EXPECT_EQ(font.pixelSize(), c.size);
        // Only the pixel size changes; the family stays the system font's.
        EXPECT_EQ(font.family(), Font::systemFontOfSize(14).family());
    }
}
