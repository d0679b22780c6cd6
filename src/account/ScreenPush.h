#pragma once

#include <memory>

class ViewController;

// The message centre, its lists, the settings and the contact screen all open the next screen the
// same way: on the same navigation stack, above a hidden tab bar.
namespace ScreenPush {

// Does nothing when the screen is not on a navigation stack or there is nothing to push.
void pushHidingBottomBar(ViewController& from, std::unique_ptr<ViewController> screen, bool animated);

} // namespace ScreenPush
