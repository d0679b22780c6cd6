#pragma once

#include <QString>
#include <optional>

class QProcess;

// What the benchmarks that launch the real app share: the sandbox it talks to and a data folder
// that makes the launch a returning one (no first-launch guide).
namespace ReturningLaunch {

// Starts rebate-sandbox on a free port with its data in the folder; the base address, or nothing
// when it did not say where it listens.
std::optional<QString> startSandbox(QProcess& sandbox, const QString& dataDir);
// Archives this version in the app's data folder, as a launch that showed the guide would have.
void markReturningLaunch(const QString& dataDir);

} // namespace ReturningLaunch
