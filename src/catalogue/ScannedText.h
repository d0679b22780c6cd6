#pragma once

#include <QString>

// What the scanner does with a text it read.
namespace ScannedText {

// Only an http or https address with a host opens in the in-app browser; any other text (a product
// number, plain words, another scheme) is shown to the user instead.
bool isWebAddress(const QString& text);

} // namespace ScannedText
