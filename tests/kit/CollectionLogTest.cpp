/*
 * Checks the log text that NSArray::logDescription builds from a QVariant. Maps print in braces
 * with tab-indented key = value lines, and lists print in brackets with unindented items. Entries
 * are split by a comma and a newline, nested containers are written inline after their key, a null
 * prints as <null> and true prints as 1.
 */
#include "kit/NSArrayLog.h"
#include "kit/NSDictionaryLog.h"

#include <gtest/gtest.h>

TEST(CollectionLog, DictionariesAndListsAsTheLogWritesThem)
{
    struct Case
    {
        QVariant value;
        const char* text;
    };
    // The Chinese text must come through unescaped, since the expected strings are read as UTF-8.
    const QVariantMap one{{QStringLiteral("msg"), QStringLiteral("请先登录~")}};
    for (const Case& c : {
             // Keys print sorted, as QVariantMap keeps them. A value holding its own comma, such
             // as 1,2, is not quoted, and items of a nested list get no extra indent.
             Case{one, "{\n\tmsg = 请先登录~\n}"},
             Case{QVariantMap(), "{\n}"},
             Case{QVariantList(), "[\n]"},
             Case{QVariantMap{{QStringLiteral("a"), 1}, {QStringLiteral("b"), 2.5}},
                  "{\n\ta = 1,\n\tb = 2.5\n}"},
             Case{QVariantList{QStringLiteral("x"), 3, true}, "[\nx,\n3,\n1\n]"},
             Case{QVariantList{one, QVariantList{QStringLiteral("y")}},
                  "[\n{\n\tmsg = 请先登录~\n},\n[\ny\n]\n]"},
             Case{QVariantMap{{QStringLiteral("data"), QVariantList{QVariant::fromValue(nullptr)}}},
                  "{\n\tdata = [\n<null>\n]\n}"},
             Case{QVariantMap{{QStringLiteral("a"), QStringLiteral("1,2")},
                              {QStringLiteral("b"), QVariantMap()}},
                  "{\n\ta = 1,2,\n\tb = {\n}\n}"},
         }) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(NSArray::logDescription(c.value), QString::fromUtf8(c.text));
    }
}
