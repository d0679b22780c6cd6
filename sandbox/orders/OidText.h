#pragma once

#include <QStringList>
#include <optional>

// The "oid" field of an order record: the text form of the platform's list of order ids with its
// line breaks removed, "(    111,    222)", each id bare or in double quotes; or a single bare id.
namespace OidText {

// The ids in order; an empty list for "()" or a blank text; nothing when the text is malformed.
std::optional<QStringList> parse(const QString& oid);

} // namespace OidText
