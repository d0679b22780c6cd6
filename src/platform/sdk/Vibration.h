#pragma once

// The phone's short vibration (the system sound 4095). This machine cannot vibrate: each one is logged
// and counted, so that a user sees it in the log and tests can tell how many there were.
namespace Vibration {

void vibrate();
// How many vibrations the process has made.
int count();

} // namespace Vibration
