#pragma once

#include <QJsonArray>
#include <QJsonObject>

// China's provinces, cities and districts as the area requests answer them, read once from the
// table that make-areas.py writes (areas.json, built into the sandbox). Rows carry the service's
// keys and every value as a text.
class AreaTable
{
public:
    static const AreaTable& shared();
    explicit AreaTable(const QJsonObject& root);

    // {"ProvinceID", "ProvinceName"} for every province.
    QJsonArray provinces() const;
    // {"CityName", "frist", "ZipCode", "CityID", "hot", "ProvinceID"}; empty for an unknown province.
    QJsonArray cities(qint64 provinceId) const;
    // {"DistrictID", "CityID", "DistrictName"}; empty for an unknown city.
    QJsonArray districts(qint64 cityId) const;

private:
    QJsonObject province(qint64 id) const;

    QJsonArray provinces_;
};
