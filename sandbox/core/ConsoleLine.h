#pragma once

#include <QString>
#include <functional>

// What the sandbox tells the person running it besides its request lines (a verification code, a
// feedback received): a line on its standard output that a person, or a test, reads.
namespace ConsoleLine {

void write(const QString& text);
// Tests running the server in their own process read the lines here; an empty sink goes back to
// standard output.
void setSink(std::function<void(const QString&)> sink);

} // namespace ConsoleLine
