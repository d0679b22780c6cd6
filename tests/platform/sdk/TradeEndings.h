/*
 * Helper that builds a TradeEnding from a result and an optional list of order ids.
 */
#pragma once

#include "platform/sdk/TradeEnding.h"

#include <optional>

inline TradeEnding ending(TradeEnding::Result result, std::optional<QStringList> ids = std::nullopt)
{
    TradeEnding made;
    made.result = result;
    made.orderIds = std::move(ids);
    return made;
}
