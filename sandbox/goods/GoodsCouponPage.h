#pragma once

#include <QString>

class ApiRequest;

// The coupon's own page, where the goods detail's "yhq_url" leads: the coupon's amount and terms, how
// many are left, a button that takes it and a link to the goods' item page to use it on.
namespace GoodsCouponPage {

// Followed by "&gid=" and the service's goods id.
inline constexpr auto kRequest = "mod=wap&act=coupon&ctrl=take";

QString html(const ApiRequest& request);

} // namespace GoodsCouponPage
