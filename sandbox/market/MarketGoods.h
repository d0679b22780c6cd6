#pragma once

#include <QString>

struct SampleGood;

// The marketplace shows the goods of the sample catalogue under their item ids ("kelm_id").
namespace MarketGoods {

// The good of the item id (a Taobao or Tmall item, or a JD sku), or nullptr.
const SampleGood* byItemId(const QString& itemId);

} // namespace MarketGoods
