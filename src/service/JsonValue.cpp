/*
 * Wraps a QJsonValue. Each accessor checks the stored kind and returns the empty value of the kind
 * asked for on a mismatch, and text is read as numbers through TextNumbers.
 */
#include "service/JsonValue.h"

#include "service/TextNumbers.h"
#include "service/Times.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

JsonValue JsonValue::fromJson(const QByteArray& json)
{
    const QJsonDocument document = QJsonDocument::fromJson(json);
    if (document.isObject())
        return QJsonValue(document.object());
    if (document.isArray())
        return QJsonValue(document.array());
    // A scalar at top level and bytes that are not JSON both give the missing value.
    return {};
}

JsonValue JsonValue::operator[](const QString& key) const
{
    // Indexing a non-object, such as a list or a missing value, stays missing, so chains like
    // reply["data"]["r_message"] never fail.
    return value_.isObject() ? JsonValue(value_.toObject().value(key)) : JsonValue();
}

JsonValue JsonValue::at(qsizetype index) const
{
    if (!value_.isArray())
        return {};
    const QJsonArray array = value_.toArray();
    // Negative and past-the-end positions both give the missing value.
    return index >= 0 && index < array.size() ? JsonValue(array.at(index)) : JsonValue();
}

qsizetype JsonValue::count() const
{
    if (value_.isArray())
        return value_.toArray().size();
    if (value_.isObject())
        return value_.toObject().size();
    return 0;
}

QList<JsonValue> JsonValue::list() const
{
    QList<JsonValue> values;
    // For a non-list, toArray yields no elements, so the result is empty.
    for (const QJsonValue& element : value_.toArray())
        values.append(element);
    return values;
}

QStringList JsonValue::keys() const
{
    return value_.toObject().keys();
}

QString JsonValue::text() const
{
    switch (value_.type()) {
    case QJsonValue::String:
        return value_.toString();
    case QJsonValue::Double:
    case QJsonValue::Bool:
        // Numbers and booleans are formatted by Times::fieldText, so 5.0 reads "5".
        return Times::fieldText(value_.toVariant());
    default:
        return QString();
    }
}

QString JsonValue::describe() const
{
    switch (value_.type()) {
    case QJsonValue::Undefined:
        // Missing and JSON null are told apart here, unlike in text(), where both give "".
        return QStringLiteral("(null)");
    case QJsonValue::Null:
        return QStringLiteral("<null>");
    case QJsonValue::Object:
        return QString::fromUtf8(QJsonDocument(value_.toObject()).toJson(QJsonDocument::Compact));
    case QJsonValue::Array:
        return QString::fromUtf8(QJsonDocument(value_.toArray()).toJson(QJsonDocument::Compact));
    default:
        return text();
    }
}

qint64 JsonValue::integerValue() const
{
    if (value_.isDouble() || value_.isBool())
        return TextNumbers::clampToInteger(doubleValue());
    return TextNumbers::integerValue(value_.toString());
}

int JsonValue::intValue() const
{
    return TextNumbers::clampToInt(integerValue());
}

double JsonValue::doubleValue() const
{
    if (value_.isBool())
        return value_.toBool() ? 1.0 : 0.0;
    if (value_.isDouble())
        return value_.toDouble();
    return TextNumbers::doubleValue(value_.toString());
}

bool JsonValue::boolValue() const
{
    if (value_.isDouble() || value_.isBool())
        return doubleValue() != 0.0;
    // Texts are judged by TextNumbers, so a string reply can still read true.
    return TextNumbers::boolValue(value_.toString());
}
