/*
 * Checks the zone-aware date helpers against a settable clock. These are the relative description,
 * the today, yesterday and this-year tests, and the spans from deltaFrom and deltaWithNow. Every
 * date is built in Shanghai time through at, and the clock is set before each check, so each
 * outcome depends only on the gap to that moment and the zone passed in.
 */
#include "kit/NSDateExtension.h"

#include "support/AppTest.h"

class NSDateExtensionTest : public AppTest
{
protected:
    QDateTime at(int year, int month, int day, int hour, int minute, int second = 0) const
    {
        return QDateTime(QDate(year, month, day), QTime(hour, minute, second), shanghai);
    }
    void setNow(const QDateTime& time) { clock().setNow(time.toMSecsSinceEpoch()); }
    QString describe(const QDateTime& date) const { return NSDate::ff_dateDescription(date, shanghai); }

    const QTimeZone shanghai{QByteArrayLiteral("Asia/Shanghai")};
};

TEST_F(NSDateExtensionTest, DescriptionByHowFarTheDateLies)
{
    // Against 14:00, anything under a minute either way reads 刚刚: 13:59:01 is 59 s off, while
    // 13:59:00 is 60 s and reads 1 分钟前. Future times use the same wording, so 16:30 gives 2 小时前,
    // and tomorrow falls back to the month-day form.
    setNow(at(2016, 12, 13, 14, 0));
    struct Case
    {
        QDateTime date;
        const char* text;
    };
    for (const Case& c : {
             Case{at(2016, 12, 13, 13, 59, 30), "刚刚"},
             Case{at(2016, 12, 13, 13, 59, 1), "刚刚"},
             Case{at(2016, 12, 13, 13, 59, 0), "1 分钟前"},
             Case{at(2016, 12, 13, 13, 0, 1), "59 分钟前"},
             Case{at(2016, 12, 13, 13, 0, 0), "1 小时前"},
             Case{at(2016, 12, 13, 0, 0), "14 小时前"},
             Case{at(2016, 12, 13, 16, 30), "2 小时前"},
             Case{at(2016, 12, 13, 14, 0, 20), "刚刚"},
             Case{at(2016, 12, 12, 8, 5), "昨天 08:05"},
             Case{at(2016, 12, 12, 23, 59), "昨天 23:59"},
             Case{at(2016, 12, 11, 23, 59), "12-11 23:59"},
             Case{at(2016, 12, 14, 8, 5), "12-14 08:05"},
             Case{at(2016, 1, 1, 0, 0), "01-01 00:00"},
             Case{at(2015, 12, 13, 14, 0, 1), "12-13 14:00"},
             Case{at(2015, 12, 13, 14, 0), "2015-12-13 14:00"},
             Case{at(2015, 11, 8, 8, 5), "2015-11-08 08:05"},
             Case{at(2017, 12, 13, 14, 0), "2017-12-13 14:00"},
         }) {
        SCOPED_TRACE(c.text);
        // The year is left out while the gap to now is under one whole year, not while the date
        // shares now's calendar year: 2015-12-13 14:00:01 shows 12-13 14:00, but one second
        // earlier it shows the full date.
        EXPECT_EQ(describe(c.date), QString::fromUtf8(c.text));
    }
}

// Days are the zone's: 07:30 in Shanghai is still the previous day in UTC.
TEST_F(NSDateExtensionTest, TodayAndYesterdayAreCalendarDaysOfTheZone)
{
    setNow(at(2016, 12, 13, 7, 30));
    const QDateTime lateYesterday = at(2016, 12, 12, 23, 0);
    EXPECT_TRUE(NSDate::isYesterday(lateYesterday, shanghai));
    EXPECT_FALSE(NSDate::isToday(lateYesterday, shanghai));
    // At 07:30 in Shanghai it is 23:30 on 12-12 in UTC, so 23:00 Shanghai (15:00 UTC) is today in
    // UTC and 8.5 hours back, which shows as 8 小时前.
    EXPECT_TRUE(NSDate::isToday(lateYesterday, QTimeZone::utc()));
    EXPECT_EQ(describe(lateYesterday), QStringLiteral("昨天 23:00"));
    EXPECT_EQ(NSDate::ff_dateDescription(lateYesterday, QTimeZone::utc()), QStringLiteral("8 小时前"));

    EXPECT_FALSE(NSDate::isYesterday(at(2016, 12, 11, 23, 59), shanghai));
    EXPECT_FALSE(NSDate::isYesterday(at(2016, 12, 13, 0, 0), shanghai));
    EXPECT_FALSE(NSDate::isYesterday(at(2016, 12, 14, 7, 30), shanghai));
    EXPECT_EQ(NSDate::dateWithYMD(lateYesterday, shanghai), at(2016, 12, 12, 0, 0));
}

TEST_F(NSDateExtensionTest, ThisYearIsTheCalendarYearOfNow)
{
    // 00:30 on 2017-01-01 in Shanghai is 16:30 on 2016-12-31 in UTC, so 23:59 on the 31st falls in
    // last year in the zone and in this year in UTC.
    setNow(at(2017, 1, 1, 0, 30));
    EXPECT_TRUE(NSDate::isThisYear(at(2017, 1, 1, 0, 0), shanghai));
    EXPECT_FALSE(NSDate::isThisYear(at(2016, 12, 31, 23, 59), shanghai));
    EXPECT_TRUE(NSDate::isThisYear(at(2016, 12, 31, 23, 59), QTimeZone::utc()));
}

TEST_F(NSDateExtensionTest, SpansSplitIntoCalendarUnitsEitherWay)
{
    const QDateTime from = at(2015, 1, 31, 10, 0);
    struct Case
    {
        QDateTime date;
        NSDate::Components span;
    };
    for (const Case& c : {
             // From 2015-01-31 10:00 the parts read as years, months, days, hours, minutes and
             // seconds. One year gives 2016-01-31, one month lands on 2016-02-29, and two days
             // then reach March 2. In 2015 one month only reaches Feb 28, so 03-01 is one month
             // and one day.
             Case{at(2016, 3, 2, 12, 30, 15), {1, 1, 2, 2, 30, 15}},
             Case{at(2015, 3, 1, 10, 0), {0, 1, 1, 0, 0, 0}},
             Case{at(2015, 1, 31, 9, 59, 59), {0, 0, 0, 0, 0, -1}},
             Case{at(2014, 1, 30, 8, 0), {-1, 0, -1, -2, 0, 0}},
             Case{from, {}},
         }) {
        SCOPED_TRACE(c.date.toString(Qt::ISODate).toStdString());
        // Earlier dates make every nonzero part negative, and a date equal to from gives all
        // zeros.
        EXPECT_EQ(NSDate::deltaFrom(c.date, from, shanghai), c.span);
    }
    EXPECT_EQ(NSDate::deltaFrom(QDateTime(), from, shanghai), NSDate::Components{});
}

TEST_F(NSDateExtensionTest, DeltaWithNowCountsHoursPastADay)
{
    setNow(at(2016, 12, 13, 14, 0));
    // deltaWithNow carries no days: 2 days, 1 hour, 1 minute and 30 seconds before now come out as
    // 49 hours, and a time after now gives negative minutes and seconds.
    EXPECT_EQ(NSDate::deltaWithNow(at(2016, 12, 11, 12, 58, 30)), (NSDate::Components{0, 0, 0, 49, 1, 30}));
    EXPECT_EQ(NSDate::deltaWithNow(at(2016, 12, 13, 14, 1, 5)), (NSDate::Components{0, 0, 0, 0, -1, -5}));
}
