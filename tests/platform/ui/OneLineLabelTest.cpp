#include "platform/ui/OneLineLabel.h"

#include "platform/ui/Font.h"
#include "support/AppTest.h"

#include <QFontMetricsF>

class OneLineLabelTest : public AppTest
{
protected:
    void TearDown() override
    {
        OneLineLabel::setMeasureHook({});
        AppTest::TearDown();
    }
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

// A long account: half of 14 points is too small to read, so the label stops at its minimum font size
// and cuts where its elide mode says.
TEST_F(OneLineLabelTest, ShrinksNoFurtherThanItsMinimumFontSizeThenCutsWhereItsModeSays)
{
    OneLineLabel label;
    label.setFont(Font::systemFontOfSize(14));
    label.resize(180, 28);
    label.setAdjustsFontSizeToFitWidth(true);
    label.setText(QStringLiteral("支付宝: zhangsan.a.very.long.alipay.acct@example-mail.com"));
    EXPECT_EQ(label.fittedScale(), OneLineLabel::kMinimumScale) << "half size, 7 pixels";

    label.setMinimumFontSize(OneLineLabel::kSmallestReadableSize);
    EXPECT_DOUBLE_EQ(label.fittedScale(), OneLineLabel::kSmallestReadableSize / 14);
    EXPECT_TRUE(label.shownText().endsWith(QChar(0x2026))) << "cut at the end by default";

    label.setElideMode(Qt::ElideMiddle);
    const QString shown = label.shownText();
    EXPECT_TRUE(shown.startsWith(QStringLiteral("支付宝: zhang"))) << shown.toStdString();
    EXPECT_TRUE(shown.endsWith(QStringLiteral("mail.com"))) << shown.toStdString();
    EXPECT_TRUE(shown.contains(QChar(0x2026)));

    label.setMinimumFontSize(4);
    EXPECT_EQ(label.fittedScale(), OneLineLabel::kMinimumScale) << "never below half, whatever it is given";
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

// Lists paint every label of every cell on every frame they move: a label measures its text when its
// text, font, width or fitting changes, not on each paint, and then shows the text anew.
TEST_F(OneLineLabelTest, MeasuresItsTextOnlyWhenWhatItShowsChanges)
{
    int measures = 0;
    OneLineLabel::setMeasureHook([&measures] { ++measures; });
    OneLineLabel label;
    label.setFont(Font::systemFontOfSize(14));
    label.resize(120, 20);
    label.setText(QStringLiteral("夏季新款纯棉短袖T恤男士宽松圆领半袖打底衫"));
    label.grab();
    const QString shown = label.shownText();
    const int measured = measures;
    EXPECT_GT(measured, 0);
    label.grab();
    label.grab();
    EXPECT_EQ(label.shownText(), shown);
    EXPECT_EQ(measures, measured) << "painted again as it was";

    const struct Change
    {
        const char* what;
        std::function<void()> apply;
    } changes[] = {
        {"text", [&label] { label.setText(QStringLiteral("纯棉短袖T恤")); }},
        {"width", [&label] { label.resize(40, 20); }},
        {"font", [&label] { label.setFont(Font::systemFontOfSize(10)); }},
        {"fitting", [&label] { label.setAdjustsFontSizeToFitWidth(true); }},
    };
    for (const Change& change : changes) {
        SCOPED_TRACE(change.what);
        const QString before = label.shownText();
        const qreal scale = label.fittedScale();
        const int count = measures;
        change.apply();
        label.grab();
        EXPECT_GT(measures, count);
        EXPECT_TRUE(label.shownText() != before || label.fittedScale() != scale);
    }
}
