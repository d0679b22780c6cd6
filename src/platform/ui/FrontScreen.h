#pragma once

class ViewController;

// The screen the user has in front on the key window: down through each controller's front child
// (what it presents, the selected tab, the top of a stack, the chosen page). A container is on its new
// top, tab or page before the entering screen loads, so a screen that shows something as it loads is
// in front already. nullptr without a window.
namespace FrontScreen {

ViewController* current();
// Whether one of the two screens is the other or holds it, however deep.
bool oneHoldsTheOther(const ViewController* a, const ViewController* b);

} // namespace FrontScreen
