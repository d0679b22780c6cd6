/*
 * Pins the coupon rule: the cases expect no coupon only for exactly "0.00", empty text, or text
 * made only of spaces and tabs. Other spellings of zero, a leading space and a lone newline all
 * count as a coupon.
 */
#include "catalogue/CouponRule.h"

#include <gtest/gtest.h>

TEST(CouponRule, ExactlyZeroOrBlankMeansNoCoupon)
{
    struct Case
    {
        const char* price;
        bool coupon;
    };
    for (const Case& c : {Case{"0.00", false}, Case{"", false}, Case{"  ", false}, Case{"\t \t", false},
                          Case{"0.0", true}, Case{"0", true}, Case{"00.00", true}, Case{" 0.00", true},
                          Case{"\n", true}, Case{"5.00", true}, Case{"5", true}}) {
        SCOPED_TRACE(c.price);
        EXPECT_EQ(hasCoupon(QString::fromUtf8(c.price)), c.coupon);
    }
    // An absent price is no coupon either.
    EXPECT_FALSE(hasCoupon(QString()));
}
