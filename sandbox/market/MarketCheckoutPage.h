#pragma once

#include "sandbox/market/MarketCheckouts.h"
#include "sandbox/profile/SandboxProfile.h"

#include <QString>
#include <QUrl>
#include <optional>

class SandboxContext;

// The order confirmation with the cashier: where it goes, what it holds, what it costs, and the
// buttons that end the trade as paid, as failed or as cancelled by going to the finish address.
namespace MarketCheckoutPage {

// Without a checkout (an empty cart) only the cancel button is offered. The address names the buyer
// by nickname with the bound phone (a social account may have none).
QString html(const std::optional<MarketCheckouts::Checkout>& checkout,
             const std::optional<SandboxProfile>& buyer, const SandboxContext& context);

} // namespace MarketCheckoutPage
