#pragma once

#include "platform/foundation/ModelMapper.h"

#include <QJsonValue>
#include <QString>
#include <QVariant>
#include <concepts>
#include <functional>

// One declared property of a model: its name, the JSON key it is read from (its name unless the
// service calls it otherwise) and its member. The member's type is the property's kind: a text, a
// number, a bool, a list of texts, a list of models, a model, or an optional one of these where
// "never set" must stay apart from "empty".
template <typename T> class ModelProperty
{
public:
    template <typename V>
    ModelProperty(const char* name, V T::*member, const char* key = nullptr)
        : name_(QString::fromLatin1(name)), key_(key ? QString::fromLatin1(key) : name_),
          fill_([member](T& model, const QJsonValue& value) {
              model.*member = ModelMapper::convert<V>(value);
          }),
          value_([member](const T& model) { return ModelMapper::formValue(model.*member); })
    {
    }

    // A property that a base class declares, in the table of a class derived from it.
    template <typename Base>
    requires(std::derived_from<T, Base> && !std::same_as<T, Base>)
        ModelProperty(const ModelProperty<Base>& inherited)
        : name_(inherited.name()), key_(inherited.key()),
          fill_([inherited](T& model, const QJsonValue& value) { inherited.fill(model, value); }),
          value_([inherited](const T& model) { return inherited.value(model); })
    {
    }

    const QString& name() const { return name_; }
    const QString& key() const { return key_; }
    void fill(T& model, const QJsonValue& value) const { fill_(model, value); }
    QVariant value(const T& model) const { return value_(model); }

private:
    QString name_;
    QString key_;
    std::function<void(T&, const QJsonValue&)> fill_;
    std::function<QVariant(const T&)> value_;
};
