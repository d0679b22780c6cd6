#pragma once

#include <QString>

// Gives the demo user rows in 我的订单: the sandbox's lost marketplace orders, which it lists when it
// starts, recorded for the user as a finished trade records its orders.
namespace DemoOrders {

// Reads the lost orders from the start-up lines of the sandbox's log in its data folder and records
// them; false (said on the error output) when the sandbox named none or refused them.
bool recordLostOrders(const QString& sandboxDataDir, const QString& baseUrl);

} // namespace DemoOrders
