#pragma once

#include "sandbox/market/MarketCheckouts.h"

#include <QList>
#include <QString>

class SandboxContext;

// The marketplace's cart: its goods with price and quantity, the total and the checkout button;
// an empty cart suggests a few goods.
namespace MarketCartPage {

QString html(const QList<MarketCheckouts::Line>& lines, const SandboxContext& context);

} // namespace MarketCartPage
