#pragma once

#include "platform/sdk/MarketplacePages.h"

#include <QList>
#include <QString>
#include <optional>

class ApiRequest;
struct SampleGood;

// 一元抢购: a few goods of the catalogue sell at ¥1.00 to a buyer who comes from the sale's page,
// whose links carry saleItem(). The item page and the checkout look the good up on the sale
// themselves: the link says only where the buyer came from, never what to charge.
namespace YiyuanSale {

inline constexpr int kPriceCents = 100;

// The goods on the sale, in the sale page's order.
const QList<const SampleGood*>& goods();
// The query item of a link from the sale's page.
MarketplacePages::QueryItems::value_type saleItem();
// The sale's price for the good when the request comes from a link of the sale's page and the good
// is on the sale.
std::optional<int> priceCents(const SampleGood& good, const ApiRequest& request);

} // namespace YiyuanSale
