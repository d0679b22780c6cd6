#pragma once

#include "sandbox/market/MarketCheckouts.h"

#include <QString>

class SandboxContext;

// The marketplace's item page: pictures, price, title, coupon, shop and details, with the cart and
// buy buttons in a bar at the bottom.
namespace MarketItemPage {

// The offer is one of the good, at a sale's price where the buyer came from one.
QString html(const MarketCheckouts::Line& offer, const SandboxContext& context, int cartCount);
// For an item id that names no good.
QString missing();

} // namespace MarketItemPage
