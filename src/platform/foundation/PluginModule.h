#pragma once

#include <QString>

class QObject;

// Loads a module that the app maps only when a feature first needs it (the web engine, the camera).
namespace PluginModule {

// The module's entry object, looked for beside the program first (installed) and then where the build
// put it (tests and benchmarks run from their own folders); nullptr, with a log line naming the
// feature, when it cannot be loaded.
QObject* load(const QString& builtPath, const QString& feature);

// Maps the module and the libraries it links, so that a later load has only its entry to make: for a
// worker thread, as mapping a large module reads and relocates it. A module that cannot be mapped is
// left for load to report.
void map(const QString& builtPath);

} // namespace PluginModule
