#pragma once

// Registers the earnings screens that other subsystems open with the Storyboard registry; start-up
// calls it once.
void registerEarningsScenes();
