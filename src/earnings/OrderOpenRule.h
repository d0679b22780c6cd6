#pragma once

class OrderModel;
class SuperViewController;

// How a tapped order opens its good, by the goods-open rule. A Taobao order (source 1) opens the
// coupon detail page when the good had a coupon, else the buy page. A mall order opens its JD page
// when it is a JD order and nothing otherwise. An order that names no good shows
// "您访问的商品不存在~" instead of an empty page.
namespace OrderOpenRule {

inline constexpr int kTaobaoOrders = 1;
inline constexpr int kMallOrders = 2;

void openOrder(SuperViewController& screen, const OrderModel& order, int type);

} // namespace OrderOpenRule
