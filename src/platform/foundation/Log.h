#pragma once

#include <QString>
#include <functional>

// Free-form debug lines, as the system writes them. Secrets never reach the output: values of
// token, password, signature and key fields are masked, and so is every value registered as secret.
class Log
{
public:
    using Sink = std::function<void(const QString&)>;

    // Lines whose text costs something to build are built only when this is true.
    static bool enabled();
    // On by default; off, write() drops every line.
    static void setEnabled(bool on);
    static void write(const QString& line);
    static QString mask(const QString& line);
    // A value that must never be written (the login token, the signing salt, SDK secrets).
    static void registerSecret(const QString& value);
    // Replaces the output (standard error by default); tests read the lines this way.
    static void setSink(Sink sink);
};
