/*
 * Loads the area table from a built-in resource once. It reshapes the nested provinces, cities and
 * districts into the flat rows that the area requests answer with. Every lookup is a linear scan
 * that starts from the province array, and every id becomes text on the way out.
 */
#include "sandbox/area/AreaTable.h"

#include <QFile>
#include <QJsonDocument>

namespace {
QString idText(const QJsonObject& row)
{
    return QString::number(row.value(QStringLiteral("id")).toInteger());
}

QJsonObject readTable()
{
    QFile file(QStringLiteral(":/sandbox/areas.json"));
    // A resource that cannot be opened or parsed yields an empty object, and then every list the
    // table gives is empty.
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QJsonDocument::fromJson(file.readAll()).object();
}
} // namespace

const AreaTable& AreaTable::shared()
{
    // The function-local static is built on first use and kept for the life of the program.
    static const AreaTable table(readTable());
    return table;
}

AreaTable::AreaTable(const QJsonObject& root) : provinces_(root.value(QStringLiteral("provinces")).toArray())
{
}

QJsonObject AreaTable::province(qint64 id) const
{
    for (const QJsonValue& province : provinces_)
        if (province.toObject().value(QStringLiteral("id")).toInteger() == id)
            return province.toObject();
    // An empty object stands for no match, so callers read an empty "cities" array from it.
    return {};
}

QJsonArray AreaTable::provinces() const
{
    QJsonArray rows;
    for (const QJsonValue& value : provinces_) {
        const QJsonObject province = value.toObject();
        rows.append(QJsonObject{{QStringLiteral("ProvinceID"), idText(province)},
                                {QStringLiteral("ProvinceName"), province.value(QStringLiteral("name"))}});
    }
    return rows;
}

QJsonArray AreaTable::cities(qint64 provinceId) const
{
    const QJsonObject found = province(provinceId);
    QJsonArray rows;
    for (const QJsonValue& value : found.value(QStringLiteral("cities")).toArray()) {
        const QJsonObject city = value.toObject();
        // A city without the key counts as not hot and goes out as "0".
        const bool hot = city.value(QStringLiteral("hot")).toBool();
        rows.append(QJsonObject{{QStringLiteral("CityName"), city.value(QStringLiteral("name"))},
                                {QStringLiteral("frist"), QString()},
                                {QStringLiteral("ZipCode"), QString()},
                                {QStringLiteral("CityID"), idText(city)},
                                {QStringLiteral("hot"), hot ? QStringLiteral("1") : QStringLiteral("0")},
                                {QStringLiteral("ProvinceID"), idText(found)}});
    }
    return rows;
}

// Locates the province from the city id, so city 3205 is looked for under province 32. Only the
// city with exactly that id contributes districts, and an id that matches no city leaves the rows
// empty.
QJsonArray AreaTable::districts(qint64 cityId) const
{
    // A city's id begins with its province's two digits.
    const QJsonObject found = province(cityId / 100);
    QJsonArray rows;
    for (const QJsonValue& value : found.value(QStringLiteral("cities")).toArray()) {
        const QJsonObject city = value.toObject();
        if (city.value(QStringLiteral("id")).toInteger() != cityId)
            continue;
        for (const QJsonValue& district : city.value(QStringLiteral("districts")).toArray())
            rows.append(QJsonObject{
                {QStringLiteral("DistrictID"), idText(district.toObject())},
                {QStringLiteral("CityID"), idText(city)},
                {QStringLiteral("DistrictName"), district.toObject().value(QStringLiteral("name"))}});
    }
    return rows;
}
