#pragma once

#include <QtGlobal>

namespace LoopbackSocket {

// A TCP connection to the port on loopback, with Nagle's delay off so that a small request goes at
// once; -1 when it cannot be made. With patience, a read that waits longer fails rather than stalling
// the benchmark.
int connectTo(quint16 port, int patienceSeconds = 0);

} // namespace LoopbackSocket
