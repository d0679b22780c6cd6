#pragma once

#include <QJsonArray>
#include <QJsonObject>
#include <QJsonValue>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantMap>
#include <concepts>
#include <limits>
#include <optional>
#include <type_traits>
#include <utility>

// A model: a class that declares its properties once, in a static table (see ModelProperties).
template <typename T>
concept MappedModel = requires
{
    T::properties();
};

// Fills models from the service's JSON dictionaries. Each property reads the key of its table entry
// and converts what it finds to its own kind: "12" becomes 12 for a number, 5 becomes "5" for a
// text. A null or missing key leaves the property as it is; a value of a kind the property cannot
// read (an object where a text belongs) gives the property's empty value. Nothing here fails.
class ModelMapper
{
public:
    template <MappedModel T> static T fill(const QJsonObject& object)
    {
        T model{};
        fill(model, object);
        return model;
    }

    template <MappedModel T> static void fill(T& model, const QJsonObject& object)
    {
        for (const auto& property : T::properties()) {
            const QJsonValue value = object.value(property.key());
            if (!value.isUndefined() && !value.isNull())
                property.fill(model, value);
        }
    }

    // One model per object of the list; other elements are skipped, and anything but a list is empty.
    template <MappedModel T> static QList<T> listFrom(const QJsonValue& value)
    {
        QList<T> models;
        for (const QJsonValue& element : value.toArray()) {
            if (element.isObject())
                models.append(fill<T>(element.toObject()));
        }
        return models;
    }

    // Sets properties by their names, as key-value setting from a dictionary does: keys that name no
    // property are ignored, and so are empty values.
    template <MappedModel T> static void setValuesForKeys(T& model, const QVariantMap& values)
    {
        for (const auto& property : T::properties()) {
            const QJsonValue value = QJsonValue::fromVariant(values.value(property.name()));
            if (!value.isUndefined() && !value.isNull())
                property.fill(model, value);
        }
    }

    // Every property's name with its value as a form field (invalid when it holds none), in the
    // order of the table: a base class's properties first.
    template <MappedModel T> static QList<std::pair<QString, QVariant>> values(const T& model)
    {
        QList<std::pair<QString, QVariant>> named;
        for (const auto& property : T::properties())
            named.append({property.name(), property.value(model)});
        return named;
    }

    // The value as a property of kind V reads it.
    template <typename V> static V convert(const QJsonValue& value);
    // A property's value as a form field; invalid for an empty text, an unset number, and for lists
    // and models, which no form carries.
    template <typename V> static QVariant formValue(const V& value);

    static QString text(const QJsonValue& value);
    static qint64 integer(const QJsonValue& value);
    static double real(const QJsonValue& value);
    static bool boolean(const QJsonValue& value);
    // The texts and numbers of a list, as texts; other elements are skipped.
    static QStringList texts(const QJsonValue& value);

private:
    template <typename V> struct Optional : std::false_type
    {
    };
    template <typename V> struct Optional<std::optional<V>> : std::true_type
    {
        using Element = V;
    };
    template <typename V> struct ModelList : std::false_type
    {
    };
    template <MappedModel V> struct ModelList<QList<V>> : std::true_type
    {
        using Element = V;
    };

    template <typename V>
    static constexpr bool isScalar = std::is_arithmetic_v<V> || std::is_same_v<V, QString>;

    // Whether the value is of a kind that a property of kind V reads rather than empties.
    template <typename V> static bool readable(const QJsonValue& value)
    {
        if constexpr (isScalar<V>)
            return value.isString() || value.isDouble() || value.isBool();
        else if constexpr (MappedModel<V>)
            return value.isObject();
        else
            return value.isArray();
    }

    // Saturates at the bounds of the property's integer type.
    template <std::integral V> static V clamped(qint64 value)
    {
        if (std::cmp_less(value, std::numeric_limits<V>::min()))
            return std::numeric_limits<V>::min();
        if (std::cmp_greater(value, std::numeric_limits<V>::max()))
            return std::numeric_limits<V>::max();
        return static_cast<V>(value);
    }
};

template <typename V> V ModelMapper::convert(const QJsonValue& value)
{
    if constexpr (std::is_same_v<V, QString>)
        return text(value);
    else if constexpr (std::is_same_v<V, bool>)
        return boolean(value);
    else if constexpr (std::is_integral_v<V>)
        return clamped<V>(integer(value));
    else if constexpr (std::is_floating_point_v<V>)
        return static_cast<V>(real(value));
    else if constexpr (std::is_same_v<V, QStringList>)
        return texts(value);
    else if constexpr (ModelList<V>::value)
        return listFrom<typename ModelList<V>::Element>(value);
    else if constexpr (MappedModel<V>)
        return fill<V>(value.toObject());
    else if constexpr (Optional<V>::value) {
        using Element = typename Optional<V>::Element;
        return readable<Element>(value) ? V(convert<Element>(value)) : V();
    } else
        static_assert(!sizeof(V), "a model property must be a text, a number, a bool, a list or a model");
}

template <typename V> QVariant ModelMapper::formValue(const V& value)
{
    if constexpr (std::is_same_v<V, QString>)
        return value.isEmpty() ? QVariant() : QVariant(value);
    else if constexpr (std::is_arithmetic_v<V>)
        return QVariant::fromValue(value);
    else if constexpr (Optional<V>::value)
        return value ? formValue(*value) : QVariant();
    else
        return QVariant();
}
