#pragma once

#include <QString>
#include <QVariantMap>
#include <functional>

class ViewController;

// What the binding screens share: the value goes to the service first ("act=api&ctrl=updateUser"
// under the progress HUD); only once it is accepted does the screen store it, say "绑定成功" and
// close. A refusal shows the service's message and changes nothing.
namespace BindingScreen {

inline const QString kBoundText = QStringLiteral("绑定成功");

// Sends the values; once accepted, runs the block (which stores and announces) and pops the screen.
void bind(ViewController* screen, const QVariantMap& values, std::function<void()> store);

} // namespace BindingScreen
