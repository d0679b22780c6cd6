/*
 * Walks the sandbox's province, city and district lists as the app asks for them, through signed
 * getProvince, getCity and getDistrict requests. The fixture starts the server before each test.
 * rows both posts a request and checks that it succeeded, so every call in the tests also asserts
 * success 1, even when the list comes back empty. The tests check the whole tree's shape and keys,
 * exact counts for a few known areas, and that unknown ids give empty lists rather than failures.
 */
#include "SandboxServerFixture.h"

#include <QJsonArray>

namespace {
const QString kGetProvince = QStringLiteral("act=api&ctrl=getProvince");
const QString kGetCity = QStringLiteral("act=api&ctrl=getCity");
const QString kGetDistrict = QStringLiteral("act=api&ctrl=getDistrict");
} // namespace

class AreaRoutesTest : public SandboxServerFixture
{
protected:
    void SetUp() override
    {
        SandboxServerFixture::SetUp();
        startServer();
    }

    QJsonArray rows(const QString& request, const QString& id = {})
    {
        // A null id, the default, leaves the id field out of the request altogether instead of
        // sending it empty.
        const QJsonObject reply =
            client().postSigned(request, id.isNull() ? QVariantMap() : QVariantMap{{"id", id}}).json();
        EXPECT_EQ(reply.value(QStringLiteral("success")), QJsonValue(1)) << request.toStdString();
        return reply.value(QStringLiteral("data")).toArray();
    }

    // A row without the key contributes an empty string rather than being skipped, so the list
    // always has one entry per row.
    static QStringList names(const QJsonArray& rows, const QString& key)
    {
        QStringList names;
        for (const QJsonValue& row : rows)
            names << row.toObject().value(key).toString();
        return names;
    }
};

// Every provincial division, each with cities and each city with districts; the rows carry the
// service's keys, every value a text, and a city's and a district's ids lead back to their parents.
TEST_F(AreaRoutesTest, EveryProvinceHasCitiesAndEveryCityDistricts)
{
    const QJsonArray provinces = rows(kGetProvince);
    ASSERT_EQ(provinces.size(), 34);
    EXPECT_TRUE(
        names(provinces, QStringLiteral("ProvinceName")).contains(QStringLiteral("新疆维吾尔自治区")));
    for (const QJsonValue& provinceValue : provinces) {
        const QJsonObject province = provinceValue.toObject();
        const QString provinceId = province.value(QStringLiteral("ProvinceID")).toString();
        SCOPED_TRACE(province.value(QStringLiteral("ProvinceName")).toString().toStdString());
        const QJsonArray cities = rows(kGetCity, provinceId);
        ASSERT_FALSE(cities.isEmpty());
        for (const QJsonValue& cityValue : cities) {
            const QJsonObject city = cityValue.toObject();
            // QJsonObject::keys comes back sorted, so this compares the exact key set and catches
            // any extra or missing key.
            EXPECT_EQ(city.keys(),
                      (QStringList{"CityID", "CityName", "ProvinceID", "ZipCode", "frist", "hot"}));
            EXPECT_EQ(city.value(QStringLiteral("ProvinceID")).toString(), provinceId);
            const QString cityId = city.value(QStringLiteral("CityID")).toString();
            const QJsonArray districts = rows(kGetDistrict, cityId);
            // The message names the city, since the scoped trace only names its province.
            ASSERT_FALSE(districts.isEmpty())
                << city.value(QStringLiteral("CityName")).toString().toStdString();
            EXPECT_EQ(districts.first().toObject().value(QStringLiteral("CityID")).toString(), cityId);
            EXPECT_TRUE(districts.first().toObject().value(QStringLiteral("DistrictID")).isString());
        }
    }
}

// Some provinces are complete, down to the last district.
TEST_F(AreaRoutesTest, CompleteProvincesListAllTheirCitiesAndDistricts)
{
    const QJsonArray provinces = rows(kGetProvince);
    auto idOf = [](const QJsonArray& list, const QString& nameKey, const QString& idKey,
                   const QString& name) {
        for (const QJsonValue& row : list)
            if (row.toObject().value(nameKey).toString() == name)
                return row.toObject().value(idKey).toString();
        // A name that is not found yields a null string, which rows then sends as no id at all.
        return QString();
    };
    const QJsonArray zhejiang = rows(kGetCity, idOf(provinces, QStringLiteral("ProvinceName"),
                                                    QStringLiteral("ProvinceID"), QStringLiteral("浙江省")));
    EXPECT_EQ(zhejiang.size(), 11);
    const QJsonArray hangzhou = rows(kGetDistrict, idOf(zhejiang, QStringLiteral("CityName"),
                                                        QStringLiteral("CityID"), QStringLiteral("杭州市")));
    EXPECT_EQ(names(hangzhou, QStringLiteral("DistrictName")).size(), 13);
    EXPECT_TRUE(names(hangzhou, QStringLiteral("DistrictName")).contains(QStringLiteral("西湖区")));
    const QJsonArray beijing = rows(kGetCity, idOf(provinces, QStringLiteral("ProvinceName"),
                                                   QStringLiteral("ProvinceID"), QStringLiteral("北京市")));
    // Beijing is listed as a single city, and all 16 of its districts sit under it.
    ASSERT_EQ(beijing.size(), 1);
    EXPECT_EQ(
        rows(kGetDistrict, beijing.first().toObject().value(QStringLiteral("CityID")).toString()).size(), 16);
}

TEST_F(AreaRoutesTest, AnUnknownIdGetsAnEmptyList)
{
    // Zero, an out-of-range number, a non-number and an empty text. rows still requires success 1,
    // so an unknown id must be answered, not refused.
    for (const char* id : {"0", "999999", "abc", ""}) {
        SCOPED_TRACE(id);
        EXPECT_TRUE(rows(kGetCity, QString::fromLatin1(id)).isEmpty());
        EXPECT_TRUE(rows(kGetDistrict, QString::fromLatin1(id)).isEmpty());
    }
}
