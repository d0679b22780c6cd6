#pragma once

#include <QString>

class SandboxContext;
struct SampleGood;

// The marketplace's item page: pictures, price, title, coupon, shop and details, with the cart and
// buy buttons in a bar at the bottom.
namespace MarketItemPage {

QString html(const SampleGood& good, const SandboxContext& context, int cartCount);
// For an item id that names no good.
QString missing();

} // namespace MarketItemPage
