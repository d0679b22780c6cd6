/*
 * Checks the four predicates that decide whether a reply's "success" member means success, by
 * running each over the same JSON forms parsed from a small object.
 */
#include "service/ReplySuccess.h"

#include "service/JsonValue.h"

#include <gtest/gtest.h>

TEST(ReplySuccess, EachFamilyAcceptsOnlyItsOwnForm)
{
    struct Case
    {
        const char* success; // the "success" member as JSON; empty: absent
        bool numberOne;
        bool textOne;
        bool numberOrTextOne;
        bool textFormOne;
    };
    for (const Case& c : {
             // A number equal to one, or true, counts as number one. Only the exact text "1"
             // counts as text one. The two wider predicates accept both forms. Padded or zero-led
             // text, other numbers, null, arrays and an absent member fail all four.
             Case{"1", true, false, true, true},
             Case{"1.0", true, false, true, true},
             Case{"true", true, false, true, true},
             Case{"\"1\"", false, true, true, true},
             Case{"0", false, false, false, false},
             Case{"\"0\"", false, false, false, false},
             Case{"2", false, false, false, false},
             Case{"\" 1\"", false, false, false, false},
             Case{"\"01\"", false, false, false, false},
             Case{"null", false, false, false, false},
             Case{"[1]", false, false, false, false},
             Case{"", false, false, false, false},
         }) {
        SCOPED_TRACE(c.success);
        // The member is spliced into an object literal, so an absent member goes through the same
        // indexing path as the others.
        const QByteArray json =
            *c.success ? QByteArray("{\"success\": ") + c.success + "}" : QByteArray("{}");
        // Indexing an object that lacks the member gives a value that all four predicates reject.
        const JsonValue success = JsonValue::fromJson(json)[QStringLiteral("success")];
        EXPECT_EQ(isNumberOne(success), c.numberOne);
        EXPECT_EQ(isTextOne(success), c.textOne);
        EXPECT_EQ(isNumberOrTextOne(success), c.numberOrTextOne);
        EXPECT_EQ(isTextFormOne(success), c.textFormOne);
    }
}
