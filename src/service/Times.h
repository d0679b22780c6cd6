#pragma once

#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantMap>
#include <optional>

class JsonValue;

// Time stamps, digests and request signatures.
namespace Times {

// Seconds since 1970 on the process clock, as whole-number text.
QString GetNowTimes();
// MD5 of the UTF-8 bytes, 32 lower-case hex digits.
QString md5(const QString& text);
// A field's value as text, the same in the form body and in its signature piece: texts unchanged,
// whole numbers without a fraction, other numbers in their shortest form, booleans as 1 or 0.
QString fieldText(const QVariant& value);
// The signature over the pieces, each a field's key followed by its value's text.
QString GetSignString(const QStringList& pieces);
QString GetSignString(const QStringList& pieces, const QString& salt);
// The signature over one piece per entry of the dictionary.
QString getSignStringWithDictionary(const QVariantMap& fields);
// The signature over the single piece "time" + the time of now.
QString GetNowTimesWithMD5();
// A body of only "time" and "sign".
QVariantMap GetParamDic();
// The fields plus "time" (read once) and "sign" over all of them.
QVariantMap signedFields(QVariantMap fields);

// True when the value, written as "%@" writes it, is the element: the text "1" and the number 1
// both pass against "1"; a missing value is "(null)" and passes nothing.
bool checkIsSuccess(const JsonValue& value, const QString& element);
// Percent-escapes, as UTF-8, what may not stand in an address; reserved characters stay.
QString encodeToPercentEscapeString(const QString& text);
// Seconds since 1970 (a text read from its start; not a number is 0) as local "yyyy-MM-dd HH:mm:ss".
QString getTimeStr(const QString& seconds);
// Pretty-printed JSON of an object or a list; nothing for any other value.
std::optional<QString> getStringFromJOSNData(const JsonValue& object);

} // namespace Times
