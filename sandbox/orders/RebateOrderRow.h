#pragma once

#include "sandbox/orders/RebateOrder.h"

#include <QJsonObject>

class SandboxContext;

// An order as "getOrder" writes it: every value a text, the rebate "0" until it is fixed, and the
// good's links (its item page, or its JD page for a JD good).
namespace RebateOrderRow {

QJsonObject write(const RebateOrder& order, OrderStages::Stage stage, int source,
                  const SandboxContext& context, qint64 now);

} // namespace RebateOrderRow
