/*
 * Builds objects by class name through D3Classes, then copies matching dictionary entries onto
 * them as properties. The property names come from the named class's meta-object when the
 * dictionary names a class, else from the receiver's, and cover only the properties that class
 * declares itself.
 */
#include "kit/NSObjectD3.h"

#include "kit/D3Classes.h"

#include <QMetaProperty>

namespace NSObject {

namespace {
const QString kClassName = QStringLiteral("className");
} // namespace

std::unique_ptr<QObject> objectWithDict(const QVariantMap& dict)
{
    if (!dict.contains(kClassName))
        return nullptr;
    std::unique_ptr<QObject> object = D3Classes::create(dict.value(kClassName).toString());
    if (object)
        setPropertiesWithDict(object.get(), dict, object.get());
    return object;
}

void setPropertiesWithDict(const QObject* receiver, const QVariantMap& dict, QObject* object)
{
    // The named class decides the names even when the receiver is of another class; a null
    // meta-object gives an empty list, so nothing is set.
    const QStringList names =
        dict.contains(kClassName)
            ? getPropertiesWithClass(D3Classes::metaObjectOf(dict.value(kClassName).toString()))
            : getProperties(receiver);
    for (const QString& name : names) {
        const auto value = dict.constFind(name);
        // A null object leaves everything unset; a key the names do not include is never read.
        if (value != dict.cend() && object)
            object->setProperty(name.toUtf8().constData(), *value);
    }
}

void setPropertiesWithDict(QObject* receiver, const QVariantMap& dict)
{
    setPropertiesWithDict(receiver, dict, receiver);
}

QStringList getPropertiesWithClass(const QMetaObject* cls)
{
    QStringList names;
    if (!cls)
        return names;
    // Starting at propertyOffset skips every property the superclasses declare.
    for (int i = cls->propertyOffset(); i < cls->propertyCount(); ++i)
        names.append(QString::fromUtf8(cls->property(i).name()));
    return names;
}

QStringList getProperties(const QObject* receiver)
{
    return receiver ? getPropertiesWithClass(receiver->metaObject()) : QStringList();
}

} // namespace NSObject
