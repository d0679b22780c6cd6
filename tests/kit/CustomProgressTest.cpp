#include "kit/CustomProgress.h"

#include "kit/Rendering.h"
#include "kit/RoundedBar.h"
#include "kit/UIViewIBExtension.h"
#include "support/MessageCapture.h"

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

TEST(CustomProgress, TrackAndFillAreClearUntilColouredAndTheTextLiesAbove)
{
    CustomProgress progress;
    for (const RoundedBar* bar : {progress.bgimg(), progress.leftimg()}) {
        EXPECT_EQ(bar->cornerRadius(), 5);
        EXPECT_EQ(bar->palette().color(QPalette::Window).alpha(), 0);
    }
    const QList<QWidget*> order = progress.findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
    ASSERT_EQ(order.size(), 3);
    EXPECT_EQ(order.last(), progress.presentlab()) << "the text above the fill";
}

// Each bar paints itself: a bar with a graphics effect inside a parent that has one too (the rows
// give the whole view a border) painted one device twice and Qt complained on every repaint.
TEST(CustomProgress, BarsPaintTheirColoursInsideABorderedViewWithoutClashing)
{
    const QColor accent(244, 62, 121);
    QWidget row;
    row.resize(240, 40);
    auto* progress = new CustomProgress(&row);
    progress->setGeometry(20, 10, 200, 20);
    progress->presentlab()->hide();
    progress->setMaxValue(100);
    progress->setBarColors(Qt::white, accent);
    progress->setPresent(50);
    UIView::setBorderColor(progress, accent);
    UIView::setBorderWidth(progress, 1);
    UIView::setCornerRadius(progress, 5);
    row.show();

    MessageCapture messages;
    const QImage image = renderAlone(row);
    row.repaint();
    EXPECT_EQ(messages.containing(QStringLiteral("QPainter")).size(), 0)
        << messages.containing(QStringLiteral("QPainter")).value(0).toStdString();
    EXPECT_EQ(image.pixelColor(20 + 50, 20), accent) << "the fill";
    EXPECT_EQ(image.pixelColor(20 + 150, 20), QColor(Qt::white)) << "the track";
    EXPECT_LT(image.pixelColor(20, 10).alpha(), 255) << "rounded corners";
    for (const RoundedBar* bar : {progress->bgimg(), progress->leftimg()})
        EXPECT_EQ(bar->graphicsEffect(), nullptr);
}

// The rows give their bars 10 and 15 points: the percentage shows whole inside the bar's border, as
// far from its top as from its bottom, and from 15 points up with a point of the bar clear around it.
TEST(CustomProgress, ThePercentageShowsWholeAndCentredInAThinBar)
{
    struct Case
    {
        int height;
        int firstRow; // the highest and lowest rows the glyphs may reach
        int lastRow;
    };
    for (const Case& c : {Case{10, 1, 8}, Case{15, 2, 12}, Case{20, 2, 17}}) {
        for (const int present : {100, 70, 5}) {
            SCOPED_TRACE(std::to_string(c.height) + " " + std::to_string(present));
            CustomProgress progress;
            progress.resize(75, c.height);
            progress.setMaxValue(100);
            progress.setPresent(present);
            const QRect ink = inkBounds(*progress.presentlab());
            ASSERT_FALSE(ink.isEmpty());
            EXPECT_GE(ink.top(), c.firstRow);
            EXPECT_LE(ink.bottom(), c.lastRow);
            EXPECT_LE(std::abs(ink.top() - (c.height - 1 - ink.bottom())), 1) << "centred";
            EXPECT_GT(ink.left(), 0);
            EXPECT_LT(ink.right(), 75 - 1);
            EXPECT_GE(ink.height(), c.height / 2) << "still readable";
        }
    }
}
