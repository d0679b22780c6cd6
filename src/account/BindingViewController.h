#pragma once

#include "kit/SuperViewController.h"

#include <QString>
#include <QVariantMap>
#include <functional>

// The base of the binding screens: the value goes to the service first ("act=api&ctrl=updateUser"
// under the progress HUD); only once it is accepted does the screen store it, say "绑定成功" and
// close. A refusal shows the service's message and changes nothing.
class BindingViewController : public SuperViewController
{
    Q_OBJECT

public:
    static inline const QString kBoundText = QStringLiteral("绑定成功");

protected:
    // Sends the values; once accepted, runs the block (which stores, announces and says so) and pops.
    void bind(const QVariantMap& values, std::function<void()> store);
    // A spinner goes with the screen; the notice the screen closed on stays to be read.
    void viewDidDisappear(bool animated) override;
};
