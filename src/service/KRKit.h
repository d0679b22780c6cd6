#pragma once

#include <QString>
#include <QUrl>
#include <optional>

class QFont;

// Tests and conversions on texts. A missing (null) text answers false, nothing or 0.

// False for a text that is empty once spaces and tabs are trimmed from both ends; line breaks count
// as content. The login test: a user is logged in when the stored token passes it.
bool kr_isNotEmpty(const QString& text);
// The stricter reading some screens make of the token: only a missing or exactly empty text is
// empty, so a token of spaces counts as logged in there.
bool isMissingOrEmpty(const QString& text);

// A mainland mobile number, by any of the four carriers' patterns.
bool kr_isPhoneNumber(const QString& text);
// An RFC 5322 address, compared in lower case.
bool kr_isEmail(const QString& text);
// One or more ASCII digits and nothing else.
bool kr_isNumber(const QString& text);
// True when the other text occurs in the text; an empty other text never occurs.
bool kr_hasString(const QString& text, const QString& other);

// Percent-escapes as UTF-8 everything but letters, digits and "-._~".
QString kr_URLEncode(const QString& text);
QString kr_md5(const QString& text);
// Base64 of the UTF-8 bytes, broken into lines of 64 characters by "\r\n".
QString kr_encodeBase64(const QString& text);
// Characters outside the Base64 alphabet are skipped; nothing when the bytes are not UTF-8.
std::optional<QString> kr_decodeBase64(const QString& text);

// An invalid address when the text is not one.
QUrl kr_convertToURL(const QString& text);
// An invalid address when the base is missing or the text is not an address.
QUrl kr_convertToURLRelativeToURL(const QString& text, const QUrl& base);

// The height of the text wrapped at the width, rounded up to whole points.
qreal kr_heightWithMaxWidth(const QString& text, qreal maxWidth, const QFont& font);
