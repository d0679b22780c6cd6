#pragma once

#include <QString>
#include <optional>

class QProcess;

// The real rebate-sandbox, started by the benchmarks that need the service or its pictures.
namespace SandboxProcess {

// Starts it on a free port with its data in the folder; its base address ("http://127.0.0.1:N/"), or
// nothing when it did not start. It writes its request lines to "sandbox.log" in that folder, never
// into a pipe that nobody reads while a benchmark waits (a full pipe would stall it).
std::optional<QString> start(QProcess& sandbox, const QString& dataDir);

// The first whole line of the log in that data folder that starts with the prefix; empty when there
// is none yet.
QString logLine(const QString& dataDir, const QString& prefix);

} // namespace SandboxProcess
