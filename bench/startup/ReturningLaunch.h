#pragma once

#include <QString>
#include <optional>

class QProcess;

// What the benchmarks that launch the real app share: the sandbox it talks to and a data folder
// that makes the launch a returning one (no first-launch guide).
namespace ReturningLaunch {

// Starts rebate-sandbox on a free port with its data in the first folder and archives this
// version in the app's data folder, as a launch that showed the guide would have. The sandbox's
// base address, or nothing (said on the error output) when it did not start.
std::optional<QString> prepare(QProcess& sandbox, const QString& sandboxDir, const QString& clientDir);

} // namespace ReturningLaunch
