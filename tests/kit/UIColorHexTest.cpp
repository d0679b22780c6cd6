/*
 * Checks UIColor::colorWithHexString, which turns text into a QColor. The text is trimmed at both
 * ends, then may drop one "0x" or "0X" prefix and after it one "#". Exactly six characters must
 * remain, read as three two-character channels, and each pair must begin with a hexadecimal digit.
 * Anything else gives a colour whose four channels are all zero. An alpha argument is used as
 * given up to 1, and a larger one is capped at 1.
 */
#include "kit/UIColorHex.h"

#include <gtest/gtest.h>

TEST(UIColorHex, ReadsSixDigitsAfterAnOptionalPrefixAndGivesClearOtherwise)
{
    struct Case
    {
        const char* text;
        QColor expected;
    };
    // Compared through rgba(), a transparent colour means all four channels are zero.
    const QColor clear(Qt::transparent);
    const QColor orange(0xFF, 0x88, 0x00);
    // Order matters: "0X#ff8800" reads, but "#0XFF8800" leaves "0XFF8800", eight characters, so it
    // is clear. "FF88-0" fails because its last pair starts with "-".
    for (const Case& c :
         {Case{"FF8800", orange}, Case{"ff8800", orange}, Case{"#ff8800", orange},
          Case{"  #ff8800\n", orange}, Case{"\t0xFF8800 ", orange}, Case{"0X#ff8800", orange},
          Case{"eeeeee", QColor(0xEE, 0xEE, 0xEE)}, Case{"000000", QColor(Qt::black)},
          Case{"#0XFF8800", clear}, Case{"#FFF", clear}, Case{"FF88000", clear}, Case{"##FF8800", clear},
          Case{"GG8800", clear}, Case{"FF88-0", clear}, Case{"", clear}}) {
        SCOPED_TRACE(c.text);
        const QColor colour = UIColor::colorWithHexString(QString::fromUtf8(c.text));
        // Comparing rgba() also checks the alpha, so a clear result cannot pass for the opaque
        // black of "000000".
        EXPECT_EQ(colour.rgba(), c.expected.rgba());
    }
}

// Each pair is read up to its first character that is not a hexadecimal digit.
TEST(UIColorHex, ADigitFollowedByAnotherCharacterReadsAsThatDigitAlone)
{
    struct Case
    {
        const char* text;
        QColor expected;
    };
    // "0xF.8.80" loses its prefix and splits into "F.", "8." and "80", which gives 0x0F, 0x08 and
    // 0x80.
    for (const Case& c :
         {Case{"F F880", QColor(0x0F, 0xF8, 0x80)}, Case{"1G2H3Z", QColor(1, 2, 3)},
          Case{"#aZbZcZ", QColor(0x0A, 0x0B, 0x0C)}, Case{"0xF.8.80", QColor(0x0F, 0x08, 0x80)}}) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(UIColor::colorWithHexString(QString::fromUtf8(c.text)).rgba(), c.expected.rgba());
    }
}

TEST(UIColorHex, TakesTheAlphaGivenWithinItsRange)
{
    EXPECT_EQ(UIColor::colorWithHexString(QStringLiteral("#F43E79"), 0.5),
              QColor::fromRgbF(244 / 255.f, 62 / 255.f, 121 / 255.f, 0.5f));
    // An alpha of 2 lies above the range and comes out capped at 1.0.
    EXPECT_EQ(UIColor::colorWithHexString(QStringLiteral("F43E79"), 2).alphaF(), 1.0f);
    // Text that cannot be read stays fully clear even when an alpha is given.
    EXPECT_EQ(UIColor::colorWithHexString(QStringLiteral("nonsense"), 0.5).alpha(), 0);
}
