/*
 * Tests for KLMineButton: with an image and a title under it, the leftover height is split into
 * three equal gaps above, between and below them, the image centred across the width. A tap
 * anywhere on it hands the button to the block set with setButtonClicked.
 */
#include "catalogue/KLMineButton.h"

#include "platform/ui/ImageView.h"
#include "platform/ui/Window.h"
#include "support/UiTest.h"

#include <QLabel>

namespace {
// A plain dark grey square of the given side, standing in for the button's picture.
QPixmap square(int side)
{
    QPixmap pixmap(side, side);
    pixmap.fill(Qt::darkGray);
    return pixmap;
}
} // namespace

class KLMineButtonTest : public UiTest
{
};

TEST_F(KLMineButtonTest, SpreadsImageAndTitleEvenlyOverItsHeight)
{
    KLMineButton button(QRect(0, 623, 150, 44), square(22), QStringLiteral("客服"), &window());
    const int titleHeight = button.titleLabel()->height();
    // With a 44-point button and a 22-point image, the remaining 22 − titleHeight is split into
    // three gaps. The image starts at x (150 − 22) / 2 = 64, and the title starts below the image
    // after a second gap.
    const qreal gap = (44 - 22 - titleHeight) / 3.0;
    const QRect image = button.imageView()->geometry();
    EXPECT_EQ(image.size(), QSize(22, 22));
    EXPECT_EQ(image.x(), 64);
    EXPECT_NEAR(image.y(), gap, 0.5);
    const QRect title = button.titleLabel()->geometry();
    EXPECT_EQ(title.x(), 0);
    EXPECT_EQ(title.width(), 150);
    EXPECT_NEAR(title.y(), 2 * gap + 22, 0.5);
    EXPECT_EQ(button.titleLabel()->alignment() & Qt::AlignHCenter, Qt::AlignHCenter);
    EXPECT_EQ(button.palette().color(QPalette::Window), QColor(Qt::white));

    button.setImage(square(12));
    // A 12-point image re-centres to (150 − 12) / 2 = 69 and its gaps grow to match.
    EXPECT_EQ(button.imageView()->x(), 69);
    EXPECT_NEAR(button.imageView()->y(), (44 - 12 - titleHeight) / 3.0, 0.5);
    button.setTitle(QStringLiteral("在线客服"));
    EXPECT_EQ(button.titleLabel()->text(), QStringLiteral("在线客服"));
    EXPECT_EQ(button.title(), QStringLiteral("在线客服"));
}

TEST_F(KLMineButtonTest, ATapAnywhereHandsTheButtonToTheBlock)
{
    auto* button = new KLMineButton(QRect(0, 600, 150, 44), square(22), QStringLiteral("客服"), &window());
    button->show();
    QList<KLMineButton*> tapped;
    // Tapped before any block is set: the tap succeeds but nothing is recorded, so the list ends
    // with one entry.
    EXPECT_TRUE(tap(button->titleLabel()));
    button->setButtonClicked([&](KLMineButton* which) { tapped.append(which); });
    EXPECT_TRUE(tap(button));
    EXPECT_EQ(tapped, QList<KLMineButton*>{button});
}
