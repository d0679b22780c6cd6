#pragma once

#include <QString>
#include <functional>

// Where the sandbox "sends" its codes: a line on its standard output, among the request lines, that
// a person (or a test) reads, such as "code for 13912345678: 4821".
namespace CodeLog {

QString line(const QString& userName, const QString& code);
void write(const QString& userName, const QString& code);
// Tests running the server in their own process read the lines here; an empty sink goes back to
// standard output.
void setSink(std::function<void(const QString&)> sink);

} // namespace CodeLog
