#pragma once

#include <QString>

class QColor;
class ViewController;

// The distribution screens' bar looks. Their header colour shows through a clear bar while they
// show; as they go they give the next screen the plain white bar back.
namespace FxBarLook {

// A clear bar with a white title over light status-bar text, tinted with the screen's colour.
void applyClear(ViewController& screen, const QColor& tint);
// The plain bar: its own background and hairline, white tint, black title, dark status-bar text.
void restore(ViewController& screen);

// A strip of the screen's colour behind the clear bar, for while the content that colours it is not
// on screen (before a reply, or after a failed one): the white title and back button stay readable.
void addBarBackdrop(ViewController& screen, const QColor& color);

// A 21-point back button of that picture in the left slot; it pops the screen, animated.
void addBackButton(ViewController& screen, const QString& imageName);

} // namespace FxBarLook
