#include "platform/ui/OneLineLabel.h"

#include "platform/ui/Font.h"
#include "support/AppTest.h"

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
