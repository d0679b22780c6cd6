/*
 * Decides from a good's coupon price text whether it carries a coupon.
 */
#include "catalogue/CouponRule.h"

#include "service/KRKit.h"

bool hasCoupon(const QString& yhq_price)
{
    // Both tests must pass, so "0.00" and a blank both mean no coupon.
    return kr_isNotEmpty(yhq_price) && yhq_price != QStringLiteral("0.00");
}
