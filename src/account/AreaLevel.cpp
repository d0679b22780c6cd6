/*
 * Maps an area picker level to its request, its title, its parameters and its rows. rows turns a
 * reply's list into AreaItems through the level's model.
 */
#include "account/AreaLevel.h"

#include "account/CityModel.h"
#include "account/DistrictModel.h"
#include "account/GetCityModel.h"
#include "platform/foundation/ModelMapper.h"
#include "service/JsonValue.h"
#include "service/Times.h"

namespace AreaLevel {

namespace {
// Maps the raw list to Model objects, then passes each through read into an AreaItem, keeping
// their order.
template <typename Model, typename Read> QList<AreaItem> items(const JsonValue& data, Read read)
{
    QList<AreaItem> rows;
    for (const Model& model : ModelMapper::listFrom<Model>(data.raw()))
        rows.append(read(model));
    return rows;
}
} // namespace

// Any type other than City or District falls back to the province level, including values outside
// the enum; title and rows do the same.
QString requestString(int type)
{
    switch (type) {
    case City:
        return QStringLiteral("act=api&ctrl=getCity");
    case District:
        return QStringLiteral("act=api&ctrl=getDistrict");
    default:
        return QStringLiteral("act=api&ctrl=getProvince");
    }
}

QString title(int type)
{
    switch (type) {
    case City:
        return QStringLiteral("选择城市");
    case District:
        return QStringLiteral("选择地区");
    default:
        return QStringLiteral("选择省份");
    }
}

// Only type 0 skips the id. Any other value, even one outside the enum, sends it signed along with
// the other fields.
QVariantMap fields(int type, qint32 selectId)
{
    if (type == Province)
        return Times::GetParamDic();
    return Times::signedFields({{QStringLiteral("id"), QString::number(selectId)}});
}

QList<AreaItem> rows(int type, const JsonValue& data)
{
    switch (type) {
    case City:
        return items<CityModel>(data, [](const CityModel& m) {
            return AreaItem{m.CityName, idValue(m.CityID)};
        });
    case District:
        // Districts are the last level and lead nowhere, so their id stays 0.
        return items<DistrictModel>(data, [](const DistrictModel& m) { return AreaItem{m.DistrictName, 0}; });
    default:
        return items<GetCityModel>(data, [](const GetCityModel& m) {
            return AreaItem{m.ProvinceName, idValue(m.ProvinceID)};
        });
    }
}

qint32 idValue(const QString& text)
{
    // The id goes through JsonValue's intValue as a string value, so the conversion follows
    // JsonValue's rules.
    return JsonValue(QJsonValue(text)).intValue();
}

} // namespace AreaLevel
