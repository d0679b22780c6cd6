#include "kit/ScanGeometry.h"

#include <gtest/gtest.h>

// On the 320-point screen the window is 200 points square, 60 from either side.
TEST(ScanGeometry, CentresTheWindowAndSurroundsItWithMasks)
{
    const ScanGeometry small(QSizeF(320, 568));
    EXPECT_EQ(small.window(), QRectF(60, 184, 200, 200));
    EXPECT_EQ(small.topMask(), QRectF(0, 0, 320, 184));
    EXPECT_EQ(small.leftMask(), QRectF(0, 184, 60, 200));
    EXPECT_EQ(small.rightMask(), QRectF(260, 184, 60, 200));
    EXPECT_EQ(small.bottomMask(), QRectF(0, 384, 320, 184));
    EXPECT_EQ(small.hintLabel(), QRectF(0, 99, 320, 50));
    EXPECT_EQ(small.torchButton(), QRectF(135, 451, 50, 50));
    EXPECT_EQ(small.lineStart(), QRectF(60, 184, 200, 2));
    EXPECT_EQ(small.lineEndY(), 379);

    const ScanGeometry usual(QSizeF(375, 667));
    EXPECT_DOUBLE_EQ(usual.side(), 234.375);
    EXPECT_DOUBLE_EQ(usual.window().center().x(), 187.5);
    EXPECT_DOUBLE_EQ(usual.window().center().y(), 333.5);
}

// The frame fills the view and is cut at the long sides; the window maps to the pixels it covers.
TEST(ScanGeometry, TheRegionOfInterestIsThePartOfTheFrameUnderTheWindow)
{
    const QRectF window(60, 184, 200, 200);
    struct Case
    {
        const char* name;
        QSize frame;
        QRect region;
    };
    for (const Case& c : {Case{"same size", {320, 568}, {60, 184, 200, 200}},
                          Case{"twice as large", {640, 1136}, {120, 368, 400, 400}},
                          // 640 x 480 scaled to 757 high: 0.845 pixels a point, 218 points cut at the left.
                          Case{"landscape", {640, 480}, {235, 155, 170, 170}}, Case{"empty", {}, {}}}) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(ScanGeometry::regionOfInterest(window, QSizeF(320, 568), c.frame), c.region);
    }
}

TEST(ScanGeometry, AspectFillCoversTheViewCentred)
{
    EXPECT_EQ(ScanGeometry::aspectFill(QSizeF(300, 600), QSize(200, 200)), QRectF(-150, 0, 600, 600));
    EXPECT_EQ(ScanGeometry::aspectFill(QSizeF(300, 600), QSize(600, 1200)), QRectF(0, 0, 300, 600));
    EXPECT_TRUE(ScanGeometry::aspectFill(QSizeF(300, 600), QSize()).isEmpty());
}
