#include "platform/ui/OneLineLabel.h"

#include "platform/ui/Font.h"
#include "support/AppTest.h"

#include <QFontMetricsF>

class OneLineLabelTest : public AppTest
{
};

TEST_F(OneLineLabelTest, ShrinksAWideTextOnlyWhenAskedAndNoFurtherThanHalf)
{
    OneLineLabel label;
    label.setFont(Font::systemFontOfSize(14));
    label.resize(50, 20);
    label.setText(QStringLiteral("￥89.90"));
    label.setAdjustsFontSizeToFitWidth(true);
    EXPECT_EQ(label.fittedScale(), 1.0) << "fits as it is";

    label.setText(QStringLiteral("￥12888.50"));
    EXPECT_LT(label.fittedScale(), 1.0);
    EXPECT_GE(label.fittedScale(), OneLineLabel::kMinimumScale);

    label.setText(QStringLiteral("￥1234567890123456.00"));
    EXPECT_EQ(label.fittedScale(), OneLineLabel::kMinimumScale);

    label.setAdjustsFontSizeToFitWidth(false);
    EXPECT_EQ(label.fittedScale(), 1.0) << "cut short with an ellipsis instead";
}

// The rebate of an order: a plain part and a larger coloured part, measured as drawn, not as markup.
TEST_F(OneLineLabelTest, RichTextShrinksAsAWholeByItsDrawnWidth)
{
    OneLineLabel label;
    label.setFont(Font::systemFontOfSize(13));
    label.setTextFormat(Qt::RichText);
    label.setAdjustsFontSizeToFitWidth(true);
    label.resize(200, 22);
    label.setText(QStringLiteral("约<span style=\"color:#f43e79;font-size:15px\">3.50元</span>"));
    EXPECT_EQ(label.fittedScale(), 1.0) << "a short amount fits as it is";

    label.setText(QStringLiteral(
        "约<span style=\"color:#f43e79;font-size:15px\">123456789012345678901234.50元</span>"));
    const qreal scale = label.fittedScale();
    EXPECT_LT(scale, 1.0);
    EXPECT_GT(scale, OneLineLabel::kMinimumScale);
    // The coloured part is wider than the label's own font would draw it.
    const qreal plain =
        QFontMetricsF(label.font()).horizontalAdvance(QStringLiteral("约123456789012345678901234.50元"));
    EXPECT_LT(scale, 200 / plain);
    EXPECT_NO_FATAL_FAILURE(label.grab());
}
