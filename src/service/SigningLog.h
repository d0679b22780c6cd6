#pragma once

#include <QString>
#include <QStringList>

// What the log may say about a signed request. Its fields are the user's own more often than not
// (names, accounts, codes, addresses, feedback), so the log names every field and shows a value only
// for the fields that say nothing about the user: paging, sort orders, types, the ids of goods and
// categories, price filters, the time.
namespace SigningLog {

// One log text for the pieces of a signature (a field's name followed at once by its value), in
// their order, e.g. "time=1700000000, p=2, token".
QString describe(const QStringList& pieces);
// The value of one field as the log may show it: as it is for a field that says nothing about the
// user, else "***".
QString shownValue(const QString& key, const QString& value);

} // namespace SigningLog
