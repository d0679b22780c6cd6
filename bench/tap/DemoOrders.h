#pragma once

#include <QString>

class QProcess;

// Gives the demo user rows in 我的订单: the sandbox's lost marketplace orders, which it lists when it
// starts, recorded for the user as a finished trade records its orders.
namespace DemoOrders {

// Reads the lost orders from the sandbox's start-up lines and records them; false (said on the error
// output) when the sandbox named none or refused them.
bool recordLostOrders(QProcess& sandbox, const QString& baseUrl);

} // namespace DemoOrders
