#pragma once

#include <QString>

class QObject;

// Loads a module that the app maps only when a feature first needs it (the web engine, the camera).
namespace PluginModule {

// The module's entry object, looked for beside the program first (installed) and then where the build
// put it (tests and benchmarks run from their own folders); nullptr, with a log line naming the
// feature, when it cannot be loaded.
QObject* load(const QString& builtPath, const QString& feature);

} // namespace PluginModule
