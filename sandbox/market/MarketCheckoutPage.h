#pragma once

#include "sandbox/data/User.h"
#include "sandbox/market/MarketCheckouts.h"

#include <QString>
#include <QUrl>
#include <optional>

class SandboxContext;

// The order confirmation with the cashier: where it goes, what it holds, what it costs, and the
// buttons that end the trade as paid, as failed or as cancelled by going to the finish address.
namespace MarketCheckoutPage {

// Without a checkout (an empty cart) only the cancel button is offered.
QString html(const std::optional<MarketCheckouts::Checkout>& checkout, const std::optional<User>& buyer,
             const SandboxContext& context);

} // namespace MarketCheckoutPage
