#pragma once

class QWidget;

// UIKit cancels the touches of the views under a finger once a gesture takes that finger. Here the
// widget that was pressed gets a release far outside itself: a button un-presses without firing, a tap
// recognizer sees no tap, and a scroll view that followed the press lets it go.
namespace PressCancel {

void send(QWidget* pressed);

} // namespace PressCancel
