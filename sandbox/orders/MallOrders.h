#pragma once

#include "sandbox/orders/RebateOrder.h"

#include <QList>

// The orders a user placed in the partner malls (JD and others), which the service learns of from
// the malls themselves: a few seeded for every user, each in a stage of its own so that every
// status shows, dated that many days before the current day.
namespace MallOrders {

QList<RebateOrder> of(qint64 userId, qint64 now);

} // namespace MallOrders
