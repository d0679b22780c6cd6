#pragma once

// Registers the promotion screens that other subsystems open with the Storyboard registry; start-up
// calls it once.
void registerPromotionsScenes();
