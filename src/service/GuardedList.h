#pragma once

#include <QList>
#include <optional>
#include <type_traits>

// Reads by a position that comes from the interface, and appends of values that may be missing,
// without failing: a position outside the list gives nothing, a missing value is not appended.

template <typename T> const T* sam_objectAtIndex(const QList<T>& list, qsizetype index)
{
    return index >= 0 && index < list.size() ? &list.at(index) : nullptr;
}

template <typename T> T* sam_objectAtIndex(QList<T>& list, qsizetype index)
{
    return index >= 0 && index < list.size() ? &list[index] : nullptr;
}

template <typename T> void sam_addObject(QList<T>& list, const std::optional<std::type_identity_t<T>>& value)
{
    if (value)
        list.append(*value);
}

template <typename T> void sam_addObject(QList<T*>& list, std::type_identity_t<T>* value)
{
    if (value)
        list.append(value);
}
