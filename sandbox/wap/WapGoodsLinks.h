#pragma once

#include <QString>

struct SampleGood;

// Where the service's pages send a good: the marketplace's item page, or the JD page of a JD good.
namespace WapGoodsLinks {

inline constexpr auto kJdItem = "mod=wap&act=jd&ctrl=item";

QString itemPage(const SampleGood& good);
// The same page for a buyer who comes from 一元抢购 (YiyuanSale).
QString saleItemPage(const SampleGood& good);

} // namespace WapGoodsLinks
