#pragma once

#include <QString>

// What the contact screen may hand on from the settings the service sent: the online service page
// only when it is a web address, the phone only when it is a phone number. Anything else (a script
// address, a file, a number with more after it) is not opened.
namespace ContactAddress {

// An http or https address with a host.
bool isWebAddress(const QString& text);
// Digits, optionally after "+", with single spaces or hyphens between them: "400-820-6688",
// "+86 571 8888 6666".
bool isPhoneNumber(const QString& text);

} // namespace ContactAddress
