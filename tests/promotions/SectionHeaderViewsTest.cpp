/*
 * Checks the layout of two promotion section headers. The countdown header sets its clock image 20
 * in and centres it vertically, puts the title 20 past the clock, and runs a one-point solid grey
 * line along its foot that follows each resize. The plain header fills a pale grey background
 * behind a title inset 15 on each side.
 */
#include "kit/JMDrawLine.h"
#include "kit/UIFontExtension.h"
#include "platform/ui/ImageLibrary.h"
#include "platform/ui/ImageView.h"
#include "promotions/KLHSecKillTBDSectionHeaderView.h"
#include "promotions/KLSectionHeaderView.h"

#include <QLabel>
#include <gtest/gtest.h>

TEST(KLHSecKillTBDSectionHeaderView, AClockThenTheTextCentredWithAHairlineAtTheFoot)
{
    KLHSecKillTBDSectionHeaderView header;
    header.resize(375, 40);
    header.show();
    const QSize clock =
        ImageLibrary::named(QStringLiteral("home_seckill_time")).deviceIndependentSize().toSize();
    ASSERT_FALSE(clock.isEmpty());
    // The clock is centred by integer halving: a 16-high image in the 40-high header sits at y =
    // (40 - 16) / 2 = 12.
    EXPECT_EQ(header.timeImage()->geometry(), QRect(QPoint(20, (40 - clock.height()) / 2), clock));
    QLabel* title = header.titleLabel();
    EXPECT_EQ(title->text(), QStringLiteral("即将开抢"));
    EXPECT_EQ(title->font(), UIFont::fontWithDevice(14));
    // QRect::right() is x + width - 1, so adding 1 gives the clock's real right edge before the 20
    // gap.
    EXPECT_EQ(title->x(), header.timeImage()->geometry().right() + 1 + 20);
    EXPECT_NEAR(title->geometry().center().y(), 20, 1);
    JMDrawLine* line = header.line();
    EXPECT_EQ(line->geometry(), QRect(0, 39, 375, 1));
    EXPECT_EQ(line->drawType(), unsigned(JMDrawLine::SolidHorizontal));
    EXPECT_EQ(line->lineColor(), QColor(0xee, 0xee, 0xee));

    // The header is resized while already shown, so the line must lay itself out again, here to y
    // = 30 - 1 = 29.
    header.resize(320, 30);
    EXPECT_EQ(line->geometry(), QRect(0, 29, 320, 1)) << "the line follows the header's size";
}

TEST(KLSectionHeaderView, ATitleInsetOnPaleGrey)
{
    KLSectionHeaderView header;
    header.resize(375, 30);
    header.show();
    EXPECT_TRUE(header.autoFillBackground());
    EXPECT_EQ(header.palette().color(QPalette::Window), QColor(0xee, 0xee, 0xee));
    QLabel* title = header.titleLabel();
    EXPECT_EQ(title->font(), UIFont::fontWithDevice(14));
    EXPECT_EQ(title->x(), 15);
    EXPECT_EQ(title->width(), 375 - 30);
    EXPECT_NEAR(title->geometry().center().y(), 15, 1);
}
