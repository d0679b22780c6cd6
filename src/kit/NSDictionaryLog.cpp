/*
 * Writes a map's log text in key order; values go through the list writer, which sends nested maps
 * back here.
 */
#include "kit/NSDictionaryLog.h"

#include "kit/NSArrayLog.h"

namespace NSDictionary {

QString descriptionWithLocale(const QVariantMap& dictionary)
{
    QString text = QStringLiteral("{\n");
    for (auto it = dictionary.cbegin(); it != dictionary.cend(); ++it)
        text += QStringLiteral("\t%1 = %2,\n").arg(it.key(), NSArray::logDescription(it.value()));
    text += u'}';
    // The final entry's comma is the last one in the text, as the brace follows it.
    const qsizetype lastComma = text.lastIndexOf(u',');
    if (lastComma >= 0)
        text.remove(lastComma, 1);
    return text;
}

} // namespace NSDictionary
