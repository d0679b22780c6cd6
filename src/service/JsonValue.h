#pragma once

#include <QJsonValue>
#include <QList>
#include <QString>
#include <QStringList>

class QByteArray;

// A decoded reply value that never fails to answer. A JSON null, a missing key, a position outside
// a list and a value of the wrong kind all read as the empty value of the kind asked for: "" as
// text, 0 as a number, no entries as an object or a list.
class JsonValue
{
public:
    // The missing value.
    JsonValue() = default;
    JsonValue(const QJsonValue& value) : value_(value) {}
    // The decoded object or list; missing when the bytes are not JSON.
    static JsonValue fromJson(const QByteArray& json);

    JsonValue operator[](const QString& key) const;
    JsonValue at(qsizetype index) const;
    qsizetype count() const;
    QList<JsonValue> list() const;
    QStringList keys() const;

    // A text as it is, a number as its decimal text (5, 1.5), anything else "".
    QString text() const;
    // As "%@" writes it: a missing value is "(null)", a null "<null>", containers compact JSON.
    QString describe() const;
    // Texts read as numbers from their start ("12abc" is 12); anything else that is no number is 0.
    int intValue() const;
    qint64 integerValue() const;
    double doubleValue() const;
    float floatValue() const { return static_cast<float>(doubleValue()); }
    bool boolValue() const;

    bool isMissing() const { return value_.isUndefined(); }
    bool isNull() const { return value_.isNull(); }
    bool isText() const { return value_.isString(); }
    bool isNumber() const { return value_.isDouble(); }
    bool isBool() const { return value_.isBool(); }
    bool isObject() const { return value_.isObject(); }
    bool isList() const { return value_.isArray(); }

    const QJsonValue& raw() const { return value_; }

private:
    QJsonValue value_{QJsonValue::Undefined};
};
