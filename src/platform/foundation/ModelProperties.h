#pragma once

#include "platform/foundation/ModelProperty.h"

#include <QList>
#include <initializer_list>

// The property table of a model, in declaration order. A model declares it once, in a static
// function that the mapper finds:
//
//     const ModelProperties<KLBuyProductModel>& KLBuyProductModel::properties()
//     {
//         using M = KLBuyProductModel;
//         static const ModelProperties<M> table(KLBaseProductModel::properties(),
//                                               {{"ID", &M::ID, "id"}, {"goods_title", &M::goods_title}});
//         return table;
//     }
template <typename T> class ModelProperties
{
public:
    ModelProperties(std::initializer_list<ModelProperty<T>> own) : properties_(own) {}

    // The base class's properties come first, then the class's own.
    template <typename Base>
    ModelProperties(const ModelProperties<Base>& inherited, std::initializer_list<ModelProperty<T>> own)
    {
        for (const ModelProperty<Base>& property : inherited)
            properties_.append(ModelProperty<T>(property));
        for (const ModelProperty<T>& property : own)
            properties_.append(property);
    }

    auto begin() const { return properties_.cbegin(); }
    auto end() const { return properties_.cend(); }

private:
    QList<ModelProperty<T>> properties_;
};
