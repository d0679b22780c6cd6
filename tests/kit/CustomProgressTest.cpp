#include "kit/CustomProgress.h"

#include "kit/ViewLayer.h"
#include "platform/ui/ImageView.h"

#include <QLabel>
#include <cmath>
#include <gtest/gtest.h>
#include <limits>

TEST(CustomProgress, FillsTheShareOfTheMaximumAndShowsThePercentage)
{
    CustomProgress progress;
    progress.resize(200, 20);
    progress.show();
    progress.setMaxValue(100);
    progress.setPresent(45);
    EXPECT_EQ(progress.leftimg()->geometry(), QRect(0, 0, 90, 20));
    EXPECT_EQ(progress.bgimg()->geometry(), QRect(0, 0, 200, 20));
    EXPECT_EQ(progress.presentlab()->text(), QStringLiteral("45％"));
    EXPECT_EQ(progress.presentlab()->geometry(), QRect(0, 0, 200, 20));
    EXPECT_EQ(progress.presentlab()->font().pixelSize(), 16);
    EXPECT_EQ(progress.presentlab()->alignment(), Qt::AlignCenter);

    progress.resize(300, 20);
    EXPECT_EQ(progress.leftimg()->width(), 135) << "the fill follows the bar's width";
}

// A value outside the range, or a maximum of nothing, never gives a bar longer than the track or
// a width that is not a number.
TEST(CustomProgress, OutOfRangeValuesGiveAnEmptyOrAFullBar)
{
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float infinity = std::numeric_limits<float>::infinity();
    struct Case
    {
        float maxValue;
        int present;
        int fill;
    };
    for (const Case& c :
         {Case{100, 0, 0}, Case{100, 100, 200}, Case{100, 150, 200}, Case{100, -10, 0}, Case{0, 45, 0},
          Case{0, 0, 0}, Case{-100, 45, 0}, Case{nan, 45, 0}, Case{infinity, 45, 0}, Case{50, 25, 100}}) {
        SCOPED_TRACE(std::to_string(c.maxValue) + " " + std::to_string(c.present));
        CustomProgress progress;
        progress.resize(200, 20);
        progress.setMaxValue(c.maxValue);
        progress.setPresent(c.present);
        EXPECT_EQ(progress.leftimg()->width(), c.fill);
        EXPECT_EQ(progress.presentlab()->text(), QString::number(c.present) + QStringLiteral("％"));
    }
}

TEST(CustomProgress, TrackAndFillAreRoundedAndClearUntilColoured)
{
    CustomProgress progress;
    for (const ImageView* bar : {progress.bgimg(), progress.leftimg()}) {
        const ViewLayer* layer = ViewLayer::find(bar);
        ASSERT_NE(layer, nullptr);
        EXPECT_EQ(layer->cornerRadius(), 5);
        EXPECT_EQ(layer->borderWidth(), 1);
        EXPECT_EQ(layer->borderColor().alpha(), 0);
        EXPECT_TRUE(bar->autoFillBackground());
        EXPECT_EQ(bar->palette().color(QPalette::Window).alpha(), 0);
    }
    const QList<QWidget*> order = progress.findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
    ASSERT_EQ(order.size(), 3);
    EXPECT_EQ(order.last(), progress.presentlab()) << "the text above the fill";
}
