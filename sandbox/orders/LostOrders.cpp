/*
 * Serves a fixed list of unrecorded marketplace order numbers and builds an order for any of them
 * on demand. find looks the number up in the list and pairs its position with a non-JD good picked
 * from the shared catalogue, so one number always gives the same good and price.
 */
#include "sandbox/orders/LostOrders.h"

#include "sandbox/goods/GoodsCatalogue.h"
#include "sandbox/goods/SampleGood.h"

namespace LostOrders {

namespace {
const QStringList kNumbers = {
    QStringLiteral("286540193726184011"), QStringLiteral("286540193726184028"),
    QStringLiteral("286540193726184035"), QStringLiteral("286540193726184042"),
    QStringLiteral("286540193726184059"),
};
constexpr int kGoodsStep = 5;

// A Taobao or Tmall good of the sample catalogue for each number, the same on every run.
const SampleGood* goodOf(qsizetype index)
{
    QList<const SampleGood*> marketplace;
    for (const SampleGood& good : GoodsCatalogue::shared().goods()) {
        if (!good.isJd())
            marketplace.append(&good);
    }
    // Steps five goods per index and wraps by the count: with 12 marketplace goods, index 3 picks
    // 15 % 12 = 3.
    return marketplace.isEmpty() ? nullptr : marketplace.at(index * kGoodsStep % marketplace.size());
}
} // namespace

QStringList numbers()
{
    return kNumbers;
}

std::optional<RebateOrder> find(const QString& orderId)
{
    const qsizetype index = kNumbers.indexOf(orderId);
    if (index < 0)
        return std::nullopt;
    const SampleGood* good = goodOf(index);
    // The order has no record time and no fixed stage; RebateOrders::of sets the time from the
    // record. An empty marketplace list gives no good and a price of 0.
    return RebateOrder{orderId, good, good ? good->payCents() : 0, 0, std::nullopt};
}

} // namespace LostOrders
