/*
 * Renders DiscountLabel alone and reads its pixels. A strike line must cross the full width near
 * the vertical middle with nothing above or below it, and the default line is one pixel of black.
 */
#include "kit/DiscountLabel.h"

#include "kit/Rendering.h"

#include <gtest/gtest.h>

namespace {
// Compares the colour exactly, so a partly covered pixel does not count.
bool rowHas(const QImage& image, int y, int x, const QColor& color)
{
    return image.pixelColor(x, y) == color;
}
} // namespace

TEST(DiscountLabel, StrikesThroughTheWholeWidthAtHalfHeight)
{
    DiscountLabel label;
    label.setText(QStringLiteral("¥99.00"));
    label.resize(120, 20);
    label.setLineColor(QColor(153, 153, 153));
    label.setLineWidth(2);

    const QImage image = renderAlone(label);
    for (int x : {0, 60, 119}) {
        SCOPED_TRACE(x);
        // A 2-pixel line at half of 20 pixels may land on row 9 or row 10 depending on rounding,
        // so either one passes.
        EXPECT_TRUE(rowHas(image, 9, x, label.lineColor()) || rowHas(image, 10, x, label.lineColor()));
        EXPECT_EQ(image.pixelColor(x, 2).alpha(), 0) << "only the middle";
        EXPECT_EQ(image.pixelColor(x, 17).alpha(), 0);
    }
}

TEST(DiscountLabel, DrawsAHairlineInBlackUntilTold)
{
    DiscountLabel label;
    label.resize(80, 21);
    const QImage image = renderAlone(label);
    // At a height of 21 the middle row is 10, and the default line covers only that row.
    EXPECT_EQ(image.pixelColor(40, 10), QColor(Qt::black));
    EXPECT_EQ(image.pixelColor(40, 9).alpha(), 0);
    EXPECT_EQ(image.pixelColor(40, 11).alpha(), 0);
}
