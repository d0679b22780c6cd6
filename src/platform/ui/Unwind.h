#pragma once

class ViewController;

// Leaving a screen for the one it was opened from, pushed or presented alike.
namespace Unwind {

// Pops the screen, with whatever was pushed above it, to the screen below; a screen at the root of
// a presented stack, or above only screens that are never seen (isSeenThrough), dismisses that
// stack. Nothing when the screen is on no stack.
void closeScreen(ViewController* screen, bool animated);
// Dismisses what the screen's stack presents, then closes the screen as above: whatever the screen
// opened goes with it, and the screen it was opened from shows again.
void returnBelow(ViewController* screen, bool animated);
// Whether the screen is the top of its stack and presents nothing: what it shows is its own.
bool isUncovered(const ViewController* screen);

} // namespace Unwind
