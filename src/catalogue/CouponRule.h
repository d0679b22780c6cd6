#pragma once

#include <QString>

// Whether a goods carries a coupon, by its "yhq_price": exactly "0.00", or a blank (empty, spaces and
// tabs only, or absent), means none; any other text, "0.0" included, is a coupon.
bool hasCoupon(const QString& yhq_price);
