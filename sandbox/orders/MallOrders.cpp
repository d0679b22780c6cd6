/*
 * Builds a user's partner-mall orders from a fixed seed table. Each seed says whether the good is
 * a JD one, which such good in catalogue order, the stage the order keeps, and how many days
 * before the current day it is dated. Order numbers come from kFirstNumber, the user id times 100
 * and the seed's position.
 */
#include "sandbox/orders/MallOrders.h"

#include "sandbox/goods/GoodsCatalogue.h"
#include "sandbox/goods/SampleGood.h"

namespace MallOrders {

namespace {
using OrderStages::Stage;

struct Seed
{
    bool jd;
    int nth;
    Stage stage;
    int daysAgo;
};

constexpr Seed kSeeds[] = {
    {true, 0, Stage::Pending, 0},
    {false, 1, Stage::Unpaid, 1},
    {true, 2, Stage::Credited, 6},
    {true, 3, Stage::Invalid, 12},
};
constexpr qint64 kDay = 24 * 3600;
// A mall's order numbers: the user and the seed, the same on every run.
constexpr qint64 kFirstNumber = 7105200000000;

// Counts only goods of the requested kind, so nth 0 is the first of them; null when fewer than nth
// + 1 exist.
const SampleGood* nthGood(bool jd, int nth)
{
    int seen = 0;
    for (const SampleGood& good : GoodsCatalogue::shared().goods()) {
        if (good.isJd() == jd && seen++ == nth)
            return &good;
    }
    return nullptr;
}
} // namespace

QList<RebateOrder> of(qint64 userId, qint64 now)
{
    // Rounds down to the start of the day in epoch seconds: now 100000 gives 86400.
    const qint64 today = now - now % kDay;
    QList<RebateOrder> orders;
    int index = 0;
    for (const Seed& seed : kSeeds) {
        const SampleGood* good = nthGood(seed.jd, seed.nth);
        // For user 3's second seed: 7105200000000 + 300 + 1 = 7105200000301. With four seeds, two
        // users never share a number.
        const QString number = QString::number(kFirstNumber + userId * 100 + index++);
        orders.append({number, good, good ? good->payCents() : 0, today - seed.daysAgo * kDay, seed.stage});
    }
    return orders;
}

} // namespace MallOrders
