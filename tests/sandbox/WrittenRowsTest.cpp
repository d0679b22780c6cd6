/*
 * Checks that WrittenRows calls the writer for a key only when the second differs from the one its
 * kept row was written in, and that clear drops every kept row.
 */
#include "sandbox/core/WrittenRows.h"

#include <gtest/gtest.h>

TEST(WrittenRows, WritesEachKeyOnceASecondAndAgainAfterAClear)
{
    WrittenRows rows;
    int writes = 0;
    const auto row = [&](qint64 key, qint64 now) {
        return rows.row(key, now, [&]() -> QByteArray {
            ++writes;
            return QByteArray::number(key) + '@' + QByteArray::number(now);
        });
    };
    struct Step
    {
        qint64 key;
        qint64 now;
        const char* text;
        int writes;
    };
    // Each step gives the row expected and the total writes so far. Going back to second 100 for
    // key 1 after 101 writes again, because only the row of the key's last second is kept.
    for (const Step& step : {Step{1, 100, "1@100", 1}, Step{1, 100, "1@100", 1}, Step{2, 100, "2@100", 2},
                             Step{1, 101, "1@101", 3}, Step{2, 101, "2@101", 4}, Step{1, 101, "1@101", 4},
                             Step{1, 100, "1@100", 5}}) {
        SCOPED_TRACE(step.text);
        EXPECT_EQ(row(step.key, step.now), QByteArray(step.text));
        EXPECT_EQ(writes, step.writes);
    }
    // After clear, a pair seen before is written once more, which is the sixth write.
    rows.clear();
    EXPECT_EQ(row(1, 100), QByteArray("1@100"));
    EXPECT_EQ(writes, 6);
}
