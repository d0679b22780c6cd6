/*
 * Tests for the title label's starting look and for how setScale drives both its text colour and
 * the scale drawn by its TransformEffect. Two helpers read the effect's scale and the palette's
 * WindowText colour.
 */
#include "kit/XYTitleLabel.h"

#include "platform/ui/TransformEffect.h"

#include <gtest/gtest.h>

namespace {
qreal drawnScale(const XYTitleLabel& label)
{
    // This needs the label's graphics effect to be a TransformEffect, since the cast result is
    // used directly.
    return qobject_cast<TransformEffect*>(label.graphicsEffect())->scale();
}

QColor textColor(const XYTitleLabel& label)
{
    return label.palette().color(QPalette::WindowText);
}
} // namespace

TEST(XYTitleLabel, StartsSmallInBlueGrayCentred)
{
    XYTitleLabel label;
    EXPECT_EQ(label.font().pixelSize(), 13);
    EXPECT_EQ(textColor(label), QColor::fromRgbF(0.4, 0.6, 0.7));
    EXPECT_EQ(label.alignment(), Qt::AlignCenter);
    EXPECT_EQ(drawnScale(label), 1.0);
}

// Green and blue fall below 0 as the scale grows; they show as 0.
TEST(XYTitleLabel, ScaleSetsTheRedAndTheSize)
{
    struct Case
    {
        double scale;
        QColor color;
        qreal drawn;
    };
    // The drawn scale is 1 + 0.1 × scale, so 0.5 draws at 1.05 and 1 draws at 1.1; the red channel
    // equals the scale. A scale of 0 gives black, even though a new label starts blue-gray.
    for (const Case& c : {Case{0, QColor(0, 0, 0), 1.0}, Case{0.5, QColor::fromRgbF(0.5, 0, 0), 1.05},
                          Case{1, QColor(255, 0, 0), 1.1}}) {
        SCOPED_TRACE(c.scale);
        XYTitleLabel label;
        label.setScale(c.scale);
        EXPECT_EQ(label.scale(), c.scale);
        EXPECT_EQ(textColor(label), c.color);
        EXPECT_DOUBLE_EQ(drawnScale(label), c.drawn);
    }
}
