#pragma once

#include "sandbox/orders/OrderStages.h"

#include <QString>
#include <optional>

struct SampleGood;

// One of a user's rebate orders as "getOrder" lists it: the marketplace's order number, the good it
// bought (none for a number the marketplace does not know), what was paid and when the service
// learnt of it. Seeded orders keep one stage; the others move on the clock.
struct RebateOrder
{
    QString orderId;
    const SampleGood* good = nullptr;
    int payCents = 0;
    qint64 recordedAt = 0;
    std::optional<OrderStages::Stage> fixedStage;

    OrderStages::Stage stageAt(qint64 now, qint64 stageSeconds) const
    {
        return fixedStage ? *fixedStage : OrderStages::stageOf(orderId, recordedAt, now, stageSeconds);
    }
};
