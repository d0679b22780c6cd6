/*
 * Tests the lenient readers of JsonValue against one parsed reply, the bounds-checked helpers of
 * GuardedList, and the screen metrics of UIScreen. The main JsonValue test reads every path with
 * every reader, so one table shows how text, numbers, flags and counts come out of nulls, missing
 * keys, strings with trailing text and positions outside a list.
 */
#include "service/JsonValue.h"

#include "service/GuardedList.h"
#include "service/UIScreenExtension.h"

#include <gtest/gtest.h>

namespace {
const JsonValue& sampleReply()
{
    // Parsed once and shared by all JsonValue tests. Among its fields are strings with text after
    // the digits, a percent, a word, leading zeros and a leading space, plus a fractional number
    // and one too large for qint64.
    static const JsonValue reply = JsonValue::fromJson(R"({
        "success": 1, "data": null, "msg": "", "count": "12abc", "rate": "1.5%", "flag": "Yes",
        "zeros": "007", "neg": " -3", "price": 19.9, "big": 1e20, "yes": true,
        "list": [{"id": "7"}, null, 3],
        "object": {"a": "1"}
    })");
    return reply;
}
} // namespace

// Every read answers, whatever the value holds: null, a missing key, a wrong kind or a position
// outside the list give the empty value of the kind asked for.
TEST(JsonValue, ReadsNeverFailAndGiveTheEmptyValueOfTheKindAsked)
{
    struct Case
    {
        const char* path;
        JsonValue value;
        const char* text;
        const char* describe;
        qint64 integer;
        double real;
        bool boolean;
        qsizetype count;
    };
    const JsonValue& r = sampleReply();
    const JsonValue list = r[QStringLiteral("list")];
    for (const Case& c : {
             // describe writes <null> for JSON null and (null) for a missing value, and a bool
             // reads as text "1". Numbers come from a string's leading digits, so "12abc" gives 12
             // and "1.5%" gives 1.5, and 19.9 truncates to 19. Each non-empty text here is true,
             // even "Yes", whose integer is 0.
             Case{"success", r[QStringLiteral("success")], "1", "1", 1, 1.0, true, 0},
             Case{"data (null)", r[QStringLiteral("data")], "", "<null>", 0, 0.0, false, 0},
             Case{"data.id", r[QStringLiteral("data")][QStringLiteral("id")], "", "(null)", 0, 0.0, false, 0},
             Case{"missing", r[QStringLiteral("nothing")], "", "(null)", 0, 0.0, false, 0},
             Case{"msg", r[QStringLiteral("msg")], "", "", 0, 0.0, false, 0},
             Case{"count", r[QStringLiteral("count")], "12abc", "12abc", 12, 12.0, true, 0},
             Case{"rate", r[QStringLiteral("rate")], "1.5%", "1.5%", 1, 1.5, true, 0},
             Case{"flag", r[QStringLiteral("flag")], "Yes", "Yes", 0, 0.0, true, 0},
             Case{"zeros", r[QStringLiteral("zeros")], "007", "007", 7, 7.0, true, 0},
             Case{"neg", r[QStringLiteral("neg")], " -3", " -3", -3, -3.0, true, 0},
             Case{"price", r[QStringLiteral("price")], "19.9", "19.9", 19, 19.9, true, 0},
             Case{"yes", r[QStringLiteral("yes")], "1", "1", 1, 1.0, true, 0},
             Case{"list", list, "", R"([{"id":"7"},null,3])", 0, 0.0, false, 3},
             Case{"list[0].id", list.at(0)[QStringLiteral("id")], "7", "7", 7, 7.0, true, 0},
             Case{"list[1] (null)", list.at(1), "", "<null>", 0, 0.0, false, 0},
             Case{"list[5]", list.at(5), "", "(null)", 0, 0.0, false, 0},
             Case{"list[-1]", list.at(-1), "", "(null)", 0, 0.0, false, 0},
             Case{"list key", list[QStringLiteral("id")], "", "(null)", 0, 0.0, false, 0},
             Case{"text index", r[QStringLiteral("msg")].at(0), "", "(null)", 0, 0.0, false, 0},
             Case{"object", r[QStringLiteral("object")], "", R"({"a":"1"})", 0, 0.0, false, 1},
         }) {
        SCOPED_TRACE(c.path);
        EXPECT_EQ(c.value.text(), QString::fromUtf8(c.text));
        EXPECT_EQ(c.value.describe(), QString::fromUtf8(c.describe));
        EXPECT_EQ(c.value.integerValue(), c.integer);
        // intValue must equal integerValue narrowed to int for every case in this table; the huge
        // number is tested separately.
        EXPECT_EQ(c.value.intValue(), static_cast<int>(c.integer));
        EXPECT_DOUBLE_EQ(c.value.doubleValue(), c.real);
        EXPECT_EQ(c.value.boolValue(), c.boolean);
        EXPECT_EQ(c.value.count(), c.count);
        // list() is empty for anything that is not a list, while count also counts an object's
        // keys, giving 1 for object.
        EXPECT_EQ(c.value.list().size(), c.value.isList() ? c.count : 0);
    }
}

TEST(JsonValue, KindsAreReportedAsDecoded)
{
    const JsonValue& r = sampleReply();
    EXPECT_TRUE(r[QStringLiteral("data")].isNull());
    EXPECT_FALSE(r[QStringLiteral("data")].isMissing());
    EXPECT_TRUE(r[QStringLiteral("nothing")].isMissing());
    EXPECT_TRUE(r[QStringLiteral("success")].isNumber());
    EXPECT_TRUE(r[QStringLiteral("msg")].isText());
    EXPECT_TRUE(r[QStringLiteral("object")].isObject());
    EXPECT_TRUE(r[QStringLiteral("list")].isList());
    EXPECT_EQ(r[QStringLiteral("object")].keys(), QStringList{QStringLiteral("a")});
    // Text that fails to parse gives a missing value, not null.
    EXPECT_TRUE(JsonValue::fromJson("not json").isMissing());
}

TEST(JsonValue, HugeNumbersSaturateInsteadOfOverflowing)
{
    const JsonValue& r = sampleReply();
    // 1e20 exceeds qint64, so integerValue clamps to its maximum and intValue clamps to int's
    // maximum.
    EXPECT_EQ(r[QStringLiteral("big")].integerValue(), std::numeric_limits<qint64>::max());
    EXPECT_EQ(r[QStringLiteral("big")].intValue(), std::numeric_limits<int>::max());
    // A numeric string too negative for qint64 clamps to its minimum.
    EXPECT_EQ(JsonValue(QJsonValue(QStringLiteral("-99999999999999999999"))).integerValue(),
              std::numeric_limits<qint64>::min());
}

TEST(GuardedList, ReadsOutsideTheListGiveNothingAndMissingValuesAreNotAppended)
{
    QList<QString> names{QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")};
    // sam_objectAtIndex returns a pointer into the list, or nullptr for an index outside
    // 0..size-1, also when called through a const list.
    ASSERT_NE(sam_objectAtIndex(names, 2), nullptr);
    EXPECT_EQ(*sam_objectAtIndex(names, 2), QStringLiteral("c"));
    EXPECT_EQ(sam_objectAtIndex(names, 3), nullptr);
    EXPECT_EQ(sam_objectAtIndex(names, -1), nullptr);
    EXPECT_EQ(sam_objectAtIndex(std::as_const(names), 5), nullptr);

    // sam_addObject skips an empty optional or a null pointer and appends anything else.
    sam_addObject(names, std::nullopt);
    EXPECT_EQ(names.size(), 3);
    sam_addObject(names, QStringLiteral("d"));
    EXPECT_EQ(names.size(), 4);

    int one = 1;
    QList<int*> pointers{&one, &one};
    sam_addObject(pointers, nullptr);
    EXPECT_EQ(pointers.size(), 2);
    sam_addObject(pointers, &one);
    EXPECT_EQ(pointers.size(), 3);
}

TEST(UIScreen, ReportsTheWindowsSizeAndScale)
{
    for (const qreal scale : {1.0, 2.0, 3.0}) {
        // Each pass installs a source giving a fixed 375x667 size at that scale; ff_isRetina holds
        // from scale 2 up.
        UIScreen::setMetricsSource([scale] { return UIScreen::Metrics{QSizeF(375, 667), scale}; });
        EXPECT_EQ(UIScreen::ff_screenSize(), QSizeF(375, 667));
        EXPECT_EQ(UIScreen::ff_scale(), scale);
        EXPECT_EQ(UIScreen::ff_isRetina(), scale >= 2.0);
    }
    // With the source reset to empty, the size still comes out non-empty.
    UIScreen::setMetricsSource({});
    EXPECT_FALSE(UIScreen::ff_screenSize().isEmpty());
}
