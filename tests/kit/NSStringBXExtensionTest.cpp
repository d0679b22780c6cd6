/*
 * Checks the NSString helpers: phone and email validation, the space check, the ID-card readers,
 * money and interval formatting, and text measurement. Plain cases run as tables under TEST. The
 * ID-card cases use IDCardTest, which pins the clock so that ages come from a fixed current year
 * read in a chosen zone.
 */
#include "kit/NSStringBXExtension.h"

#include "platform/ui/Font.h"
#include "support/AppTest.h"

#include <QFontMetricsF>
#include <limits>

TEST(NSStringBXExtension, MobileNumbersOfTheFourRangesOnly)
{
    struct Case
    {
        const char* text;
        bool valid;
    };
    // Valid numbers are exactly eleven ASCII digits. 138, 159, 170 and 188 pass while 154 and 147
    // fail, and leading or trailing whitespace fails too, so the check covers the whole string.
    for (const Case& c : {Case{"13800138000", true}, Case{"15912345678", true}, Case{"17012345678", true},
                          Case{"18812345678", true}, Case{"15412345678", false}, Case{"15,12345678", false},
                          Case{"14712345678", false}, Case{"1381234567", false}, Case{"138123456789", false},
                          Case{" 13800138000", false}, Case{"13800138000\n", false},
                          Case{"1380013800a", false}, Case{"", false}}) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(NSString::isValidateMobile(QString::fromUtf8(c.text)), c.valid);
    }
}

TEST(NSStringBXExtension, EmailMustMatchAsAWhole)
{
    struct Case
    {
        const char* text;
        bool valid;
    };
    // Two- and three-letter endings pass while .c and .abcde fail. Whitespace anywhere, a
    // non-ASCII local part and a missing side of @ all fail.
    for (const Case& c :
         {Case{"a.b_c%d+e-f@mail.example.com", true}, Case{"x@y.cn", true}, Case{"x@y.c", false},
          Case{"x@y.abcde", false}, Case{"x@y", false}, Case{"@y.com", false}, Case{"x y@z.com", false},
          Case{"x@y.com ", false}, Case{"用户@y.com", false}, Case{"", false}}) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(NSString::validateEmail(QString::fromUtf8(c.text)), c.valid);
    }
}

TEST(NSStringBXExtension, OnlyTheSpaceCharacterCountsAsASpace)
{
    // True means the text holds no U+0020 space; tabs and newlines don't count, and an empty
    // string passes.
    EXPECT_TRUE(NSString::validateContainsSpace(QStringLiteral("abc")));
    EXPECT_TRUE(NSString::validateContainsSpace(QStringLiteral("a\tb\nc")));
    EXPECT_TRUE(NSString::validateContainsSpace(QString()));
    EXPECT_FALSE(NSString::validateContainsSpace(QStringLiteral("a b")));
    EXPECT_FALSE(NSString::validateContainsSpace(QStringLiteral(" ")));
}

class IDCardTest : public AppTest
{
protected:
    void SetUp() override
    {
        AppTest::SetUp();
        // New Year's Eve in Shanghai is still the old year in UTC only until 16:00.
        clock().setNow(QDateTime(QDate(2026, 1, 1), QTime(0, 30), shanghai).toMSecsSinceEpoch());
    }

    const QTimeZone shanghai{QByteArrayLiteral("Asia/Shanghai")};
};

TEST_F(IDCardTest, FieldsSitWhereTheLengthPutsThem)
{
    struct Case
    {
        const char* id;
        const char* age;
        const char* birthday;
        const char* sex;
    };
    for (const Case& c : {
             // 18-digit IDs read the birth date from digits 7 to 14 and the sex from the 17th
             // digit, where odd means 男: ...4514 has 1 there and ...4524 has 2. 15-digit IDs take
             // YYMMDD from digits 7 to 12, read as 19YY, and the sex from the last character,
             // where the non-digit A gives 女.
             Case{"110101199003074514", "36", "1990.03.07", "男"},
             Case{"110101199003074524", "36", "1990.03.07", "女"},
             Case{"11010119900307452X", "36", "1990.03.07", "女"},
             Case{"11010119900307451X", "36", "1990.03.07", "男"},
             Case{"110101900307451", "36", "1990.03.07", "男"},
             Case{"110101900307452", "36", "1990.03.07", "女"},
             Case{"11010190030745A", "36", "1990.03.07", "女"},
             Case{"110101202601014512", "0", "2026.01.01", "男"},
             Case{"110101182701014512", "199", "1827.01.01", "男"},
             Case{"110101182601014512", "未知", "1826.01.01", "男"},
             Case{"110101202701014512", "未知", "2027.01.01", "男"},
             Case{"11010119900307451", "未知", "未知", ""},
             Case{"1101011990030745123", "未知", "未知", ""},
             Case{"", "未知", "未知", ""},
             Case{"110101ABCD0307451X", "未知", "ABCD.03.07", "男"},
         }) {
        SCOPED_TRACE(c.id);
        const QString id = QString::fromUtf8(c.id);
        // Age is the current year minus the birth year, with no check of month or day, so someone
        // born 1990-03-07 reads 36 on 2026-01-01. Ages outside 0 to 199 (born 1826 or 2027) and
        // lengths other than 15 or 18 give 未知. A non-numeric year is copied into the birthday as
        // it stands.
        EXPECT_EQ(NSString::ageFromIDCard(id, shanghai), QString::fromUtf8(c.age));
        EXPECT_EQ(NSString::birthdayFromIDCard(id), QString::fromUtf8(c.birthday));
        EXPECT_EQ(NSString::sexFromIDCard(id), QString::fromUtf8(c.sex));
    }
}

TEST_F(IDCardTest, TheCurrentYearIsReadInTheZone)
{
    const QString id = QStringLiteral("110101199003074514");
    EXPECT_EQ(NSString::ageFromIDCard(id, shanghai), QStringLiteral("36"));
    // The pinned clock reads 2025-12-31 16:30 in UTC, so the same ID is one year younger there.
    EXPECT_EQ(NSString::ageFromIDCard(id, QTimeZone::utc()), QStringLiteral("35"));
}

TEST(NSStringBXExtension, MoneyAmountsGroupThousandsAndRoundHalfACentUp)
{
    struct Case
    {
        double amount;
        const char* text;
    };
    // 0.125 is an exact half cent in binary and rounds up to 0.13. 999.999 carries into the
    // thousands as 1,000.00. Negatives keep the sign ahead of the grouped digits.
    for (const Case& c : {Case{1234567.891, "1,234,567.89"}, Case{0.5, "0.50"}, Case{999.999, "1,000.00"},
                          Case{-12.3, "-12.30"}, Case{0, "0.00"}, Case{0.125, "0.13"}, Case{0.004, "0.00"},
                          Case{1000, "1,000.00"}, Case{1000000.05, "1,000,000.05"}, Case{100.1, "100.10"},
                          Case{-1234.5, "-1,234.50"}}) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(NSString::stringWithMoneyAmount(c.amount), QString::fromUtf8(c.text));
    }
}

TEST(NSStringBXExtension, IntervalTextsTakeTheLargestWholeUnit)
{
    struct Case
    {
        qint64 seconds;
        const char* text;
    };
    const QDateTime from = QDateTime::fromSecsSinceEpoch(1700000000, Qt::UTC);
    // Units step at fixed lengths: a week is 7 days, a month 30 days (2592000 s) and a year 365
    // days (31536000 s). So 31535999 s is 364.99 days and reads 12 个月前. Zero and negative gaps
    // read 刚刚.
    for (const Case& c :
         {Case{-5, "刚刚"}, Case{0, "刚刚"}, Case{1, "1 秒前"}, Case{59, "59 秒前"}, Case{60, "1 分钟前"},
          Case{3599, "59 分钟前"}, Case{3600, "1 小时前"}, Case{86399, "23 小时前"}, Case{86400, "1 天前"},
          Case{604799, "6 天前"}, Case{604800, "1 周前"}, Case{2591999, "4 周前"}, Case{2592000, "1 个月前"},
          Case{31535999, "12 个月前"}, Case{31536000, "1 年前"}, Case{100 * 31536000LL, "100 年前"}}) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(NSString::stringIntervalFrom(from, from.addSecs(c.seconds)), QString::fromUtf8(c.text));
    }
    // Parts of a second do not count, either way.
    EXPECT_EQ(NSString::stringIntervalFrom(from, from.addMSecs(59999)), QStringLiteral("59 秒前"));
    EXPECT_EQ(NSString::stringIntervalFrom(from, from.addMSecs(-999)), QStringLiteral("刚刚"));
}

TEST(NSStringBXExtension, SizeWithFontWrapsAtTheWidthAndStopsAtTheHeight)
{
    const QFont font = Font::systemFontOfSize(14);
    const qreal line = QFontMetricsF(font).height();
    const QString text = QStringLiteral("一二三四五六七八九十一二三四五六七八九十一二三四五六七八九十");

    const QSizeF oneLine = NSString::sizeWithFont(QStringLiteral("一二"), font, QSizeF(300, 1000));
    EXPECT_LT(oneLine.width(), 40);
    EXPECT_NEAR(oneLine.height(), line, 1);

    // Thirty wide characters can't fit in 100 px, so the wrapped height must reach at least three
    // lines.
    const QSizeF wrapped = NSString::sizeWithFont(text, font, QSizeF(100, 1000));
    EXPECT_LE(wrapped.width(), 100);
    EXPECT_GE(wrapped.height(), 3 * line);

    // With the height capped at 20, the measured height stays within the cap however long the text
    // is.
    const QSizeF cut = NSString::sizeWithFont(text, font, QSizeF(100, 20));
    EXPECT_LE(cut.height(), 20);
    EXPECT_EQ(NSString::sizeWithFont(QString(), font, QSizeF(100, 100)).width(), 0);
}

// Amounts past the range of a machine integer still come out digit for digit.
TEST(NSStringBXExtension, HugeAndNonFiniteAmountsStaySafe)
{
    struct Case
    {
        double amount;
        const char* text;
    };
    // 9007199254740993 is one past 2^53 and can't be held in a double, so the literal is stored as
    // 9007199254740992, and that is what prints. Infinity and NaN print as 0.00.
    for (const Case& c :
         {Case{1e20, "100,000,000,000,000,000,000.00"}, Case{-1e19, "-10,000,000,000,000,000,000.00"},
          Case{9007199254740993.0, "9,007,199,254,740,992.00"},
          Case{std::numeric_limits<double>::infinity(), "0.00"},
          Case{std::numeric_limits<double>::quiet_NaN(), "0.00"}}) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(NSString::stringWithMoneyAmount(c.amount), QString::fromUtf8(c.text));
    }
}
