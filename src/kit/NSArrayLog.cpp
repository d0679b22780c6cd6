/*
 * Writes log text for variants: lists and maps recurse through each other with the dictionary
 * writer, and every other value goes through the shared field text.
 */
#include "kit/NSArrayLog.h"

#include "kit/NSDictionaryLog.h"
#include "service/Times.h"

namespace NSArray {

QString descriptionWithLocale(const QVariantList& list)
{
    QString text = QStringLiteral("[\n");
    for (const QVariant& element : list)
        text += logDescription(element) + QStringLiteral(",\n");
    text += u']';
    // The last comma is always the final element's separator, since the closing bracket follows
    // it: two elements a and b give "[\na,\nb\n]".
    const qsizetype lastComma = text.lastIndexOf(u',');
    if (lastComma >= 0)
        text.remove(lastComma, 1);
    return text;
}

QString logDescription(const QVariant& value)
{
    switch (value.typeId()) {
    case QMetaType::QVariantMap:
    case QMetaType::QVariantHash:
        return NSDictionary::descriptionWithLocale(value.toMap());
    case QMetaType::QVariantList:
    case QMetaType::QStringList:
        return descriptionWithLocale(value.toList());
    case QMetaType::Nullptr:
    case QMetaType::UnknownType:
        return QStringLiteral("<null>");
    default:
        return Times::fieldText(value);
    }
}

} // namespace NSArray
