#pragma once

#include <QString>
#include <QVariant>

// How a dictionary reads in the debug log: one "\tkey = value," line per entry between braces, the
// last comma dropped, texts unescaped so that Chinese stays readable. Nested dictionaries and lists
// are written by the same rules, without indentation.
namespace NSDictionary {

QString descriptionWithLocale(const QVariantMap& dictionary);

} // namespace NSDictionary
