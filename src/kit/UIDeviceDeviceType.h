#pragma once

#include <QFont>
#include <QString>

// The device the app runs on: its hardware model and a readable name, and a font that grows on the
// larger phones.
namespace UIDevice {

// The machine's hardware model ("x86_64" here, "iPhone7,2" on a phone).
QString getDeviceVersion();
// The phone by its screen size first ("iPhone 5s", "iPhone 6", ...), else by the model id.
QString platformString();
// The name of a model id, or the id itself when it names no known model.
QString platformNameOfModel(const QString& model);
// The system font of the size, one point larger on an "iPhone 6" screen, two on an "iPhone 6 plus".
QFont returnDifferentDeviceFont(int size);

} // namespace UIDevice
