#pragma once

#include "platform/sdk/CameraDevice.h"

#include <functional>
#include <memory>

// The device's camera for the screens that read from it.
namespace Camera {

using Factory = std::function<std::unique_ptr<CameraDevice>()>;

// The default camera through the multimedia module, or nullptr when there is none.
std::unique_ptr<CameraDevice> openDefault();
// Replaces the module's cameras (tests feed frames this way); an empty factory restores them.
void setFactory(Factory factory);

} // namespace Camera
