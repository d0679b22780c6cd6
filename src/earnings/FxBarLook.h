#pragma once

#include <QString>

class ViewController;

// The distribution screens' bar looks. Their header colour shows through a clear bar while they
// show; as they go they give the next screen the plain white bar back.
namespace FxBarLook {

// A clear bar with a white title over light status-bar text.
void applyClear(ViewController& screen);
// The plain bar: its own background and hairline, white tint, black title, dark status-bar text.
void restore(ViewController& screen);

// A 21-point back button of that picture in the left slot; it pops the screen, animated.
void addBackButton(ViewController& screen, const QString& imageName);

} // namespace FxBarLook
