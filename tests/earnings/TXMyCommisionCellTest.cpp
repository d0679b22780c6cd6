/*
 * Checks that yearOf returns at most the first four characters of a time string and monthOf
 * returns what follows the fifth, for full, truncated and empty input.
 */
#include "earnings/TXMyCommisionCell.h"

#include <gtest/gtest.h>

TEST(TXMyCommisionCell, SplitsTheYearFromTheRestAndShortTimesStayInRange)
{
    struct Case
    {
        const char* time;
        const char* year;
        const char* month;
    };
    // Inputs of five or fewer characters give an empty month rather than reading past the end.
    for (const Case& c : {Case{"2026-12-01 10:30", "2026", "12-01 10:30"}, Case{"2026-", "2026", ""},
                          Case{"2026", "2026", ""}, Case{"20", "20", ""}, Case{"", "", ""}}) {
        SCOPED_TRACE(c.time);
        const QString time = QString::fromUtf8(c.time);
        EXPECT_EQ(TXMyCommisionCell::yearOf(time), QString::fromUtf8(c.year));
        EXPECT_EQ(TXMyCommisionCell::monthOf(time), QString::fromUtf8(c.month));
    }
}
