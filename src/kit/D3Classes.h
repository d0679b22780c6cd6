#pragma once

#include <QObject>
#include <QString>
#include <memory>

// The classes that description dictionaries may name: a fixed table of known screens. A name from
// outside data never reaches Qt's type registry, so a dictionary cannot build any other object.
class D3Classes
{
public:
    // The class of that name in the table, or nullptr.
    static const QMetaObject* metaObjectOf(const QString& className);
    // A new object of that class, or nullptr for a name outside the table.
    static std::unique_ptr<QObject> create(const QString& className);
};
