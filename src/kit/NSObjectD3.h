#pragma once

#include <QObject>
#include <QStringList>
#include <QVariantMap>
#include <memory>

// Objects built from description dictionaries: "className" names the class, every other key a
// property to set. Only the properties a class declares itself are set; inherited ones and unknown
// keys are left alone.
namespace NSObject {

// A new object of the class "className" names, filled from the dictionary; nullptr when the
// dictionary names no class or one that cannot be built from data.
std::unique_ptr<QObject> objectWithDict(const QVariantMap& dict);
// Sets on `object` each property that the class named by "className" (else the receiver's class)
// declares and the dictionary holds.
void setPropertiesWithDict(const QObject* receiver, const QVariantMap& dict, QObject* object);
void setPropertiesWithDict(QObject* receiver, const QVariantMap& dict);
// The properties the class itself declares, in declaration order.
QStringList getPropertiesWithClass(const QMetaObject* cls);
QStringList getProperties(const QObject* receiver);

} // namespace NSObject
