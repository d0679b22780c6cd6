#pragma once

#include "sandbox/orders/RebateOrder.h"

#include <QList>
#include <optional>

// Marketplace orders that no user has recorded, as if bought outside the app or lost on the way:
// a user can claim each once with "act=api&ctrl=reorder". The sandbox logs them when it starts and
// the README lists them.
namespace LostOrders {

QStringList numbers();
// The order of the number, unrecorded; nothing for a number that is not one of them.
std::optional<RebateOrder> find(const QString& orderId);

} // namespace LostOrders
