#pragma once

#include <QString>
#include <QVariant>

// How a list reads in the debug log: one "element," line per element between brackets, the last
// comma dropped.
namespace NSArray {

QString descriptionWithLocale(const QVariantList& list);
// A value as the log writes it: dictionaries and lists by their rules, texts as they are, numbers in
// decimal, a null as "<null>".
QString logDescription(const QVariant& value);

} // namespace NSArray
