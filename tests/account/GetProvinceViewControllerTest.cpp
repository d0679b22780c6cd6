/*
 * Exercises the three-level area picker opened from the profile screen against scripted province,
 * city and district replies. SetUp installs those replies, and openPicker taps the location row
 * and waits for the province list. cell finds a visible SettingCell by its left label, and choose
 * taps it and runs events. The tests follow a choice through each level's signed request, title
 * and ProfileCache entry to the composed address sent as a profile update. They also check what a
 * refused, empty or held level leaves to tap, and that a long list builds rows only for what is in
 * view.
 */
#include "account/GetProvinceViewController.h"

#include "ProfileScreenFixture.h"
#include "account/AreaLevel.h"
#include "account/ProfileCache.h"
#include "account/ProfileCell.h"
#include "account/ProfileViewController.h"
#include "account/SettingCell.h"
#include "account/UserUpdate.h"
#include "platform/ui/Hud.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/TableView.h"
#include "platform/ui/Window.h"
#include "service/Times.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>

namespace {
using Reply = ScriptedServer::Reply;
// Request strings the scripted server matches replies against, one per level.
const QString kGetProvince = QStringLiteral("act=api&ctrl=getProvince");
const QString kGetCity = QStringLiteral("act=api&ctrl=getCity");
const QString kGetDistrict = QStringLiteral("act=api&ctrl=getDistrict");

// Each level's rows carry their parent's id, e.g. cities with ProvinceID 33 and districts with
// CityID 3301, the ids the steps later expect to be sent.
const QByteArray kProvinces =
    R"({"success":1,"data":[{"ProvinceID":"11","ProvinceName":"北京市"},{"ProvinceID":"33","ProvinceName":"浙江省"}]})";
const QByteArray kCities =
    R"({"success":1,"data":[{"CityName":"杭州市","frist":"","ZipCode":"","CityID":"3301","hot":"1","ProvinceID":"33"},)"
    R"({"CityName":"宁波市","frist":"","ZipCode":"","CityID":"3302","hot":"0","ProvinceID":"33"}]})";
const QByteArray kDistricts =
    R"({"success":1,"data":[{"DistrictID":"330101","CityID":"3301","DistrictName":"上城区"},)"
    R"({"DistrictID":"330106","CityID":"3301","DistrictName":"西湖区"}]})";

// True when the sign field equals GetSignString over every other field, as key followed by value,
// in the form's order.
bool signedOverTheRest(const ScriptedServer::Request& request)
{
    QStringList pieces;
    for (const auto& [key, value] : request.formFields)
        if (key != QLatin1String("sign"))
            pieces << key + value;
    return request.field(QStringLiteral("sign")) == Times::GetSignString(pieces);
}
} // namespace

class GetProvinceViewControllerTest : public ProfileScreenFixture
{
protected:
    void SetUp() override
    {
        ProfileScreenFixture::SetUp();
        server.setReply(kGetProvince, Reply::json(kProvinces));
        server.setReply(kGetCity, Reply::json(kCities));
        server.setReply(kGetDistrict, Reply::json(kDistricts));
    }

    // The picker pushed from the profile screen, its provinces shown.
    GetProvinceViewController* openPicker()
    {
        openProfile();
        EXPECT_TRUE(tap(row(QStringLiteral("所在地"))));
        auto* picker = qobject_cast<GetProvinceViewController*>(top());
        // The wait's result is ignored; a failed load shows up in the callers' later cell lookups.
        waitFor([this] { return cell(QStringLiteral("浙江省")) != nullptr; });
        return picker;
    }

    SettingCell* cell(const QString& name)
    {
        // Only visible cells count, so rows of screens lower on the stack are skipped; the first
        // visible match wins when names repeat.
        for (SettingCell* cell : window().findChildren<SettingCell*>())
            if (cell->isVisible() && cell->leftLbl()->text() == name)
                return cell;
        return nullptr;
    }

    bool choose(const QString& name)
    {
        SettingCell* row = cell(name);
        // False when no visible row has the name or the tap did not land.
        if (!row || !tap(row))
            return false;
        // Runs queued events so the choice takes effect before the caller checks it.
        processEvents();
        return true;
    }
};

// Province, city, district: each level asks with the id chosen before, names its title, stores the
// chosen name; the district composes "address", which goes to the service as the profile update.
TEST_F(GetProvinceViewControllerTest, ThreeLevelsEndInTheAddress)
{
    GetProvinceViewController* picker = openPicker();
    ASSERT_NE(picker, nullptr);
    EXPECT_EQ(picker->title(), QStringLiteral("选择省份"));
    const ScriptedServer::Request* provinces = waitForSent(kGetProvince, 1);
    ASSERT_NE(provinces, nullptr);
    // The province request has no id and no token.
    EXPECT_EQ(provinces->formFields.size(), 2) << "only time and sign";
    EXPECT_TRUE(signedOverTheRest(*provinces));
    EXPECT_FALSE(Hud::progress().isVisible());

    struct Step
    {
        const char* choice;
        QString request;
        const char* id;
        const char* title;
        QString key;
        const char* next;
    };
    // Each step names the row tapped, the request it must send with its id, the title afterwards,
    // the cache key for the name, and a row of the next level to wait for.
    const Step steps[] = {{"浙江省", kGetCity, "33", "选择城市", ProfileCache::kProvince, "杭州市"},
                          {"杭州市", kGetDistrict, "3301", "选择地区", ProfileCache::kCity, "西湖区"}};
    for (const Step& s : steps) {
        SCOPED_TRACE(s.choice);
        ASSERT_TRUE(choose(QString::fromUtf8(s.choice)));
        const ScriptedServer::Request* asked = waitForSent(s.request, 1);
        ASSERT_NE(asked, nullptr);
        EXPECT_EQ(asked->field(QStringLiteral("id")), QString::fromLatin1(s.id));
        // Area lookups go without the login token.
        EXPECT_FALSE(asked->hasField(QStringLiteral("token")));
        EXPECT_TRUE(signedOverTheRest(*asked));
        EXPECT_EQ(picker->title(), QString::fromUtf8(s.title));
        EXPECT_EQ(ProfileCache::value(s.key), QString::fromUtf8(s.choice));
        ASSERT_TRUE(waitFor([&] { return cell(QString::fromUtf8(s.next)) != nullptr; }));
    }
    // The district is the last level: choosing it stores the name, joins the three names into the
    // address and sends the update.
    ASSERT_TRUE(choose(QStringLiteral("西湖区")));
    EXPECT_EQ(ProfileCache::value(ProfileCache::kDistrict), QStringLiteral("西湖区"));
    EXPECT_EQ(ProfileCache::value(ProfileCache::kAddress), QStringLiteral("浙江省杭州市西湖区"));
    const ScriptedServer::Request* update = waitForSent(UserUpdate::requestString(), 1);
    ASSERT_NE(update, nullptr);
    EXPECT_EQ(update->field(QStringLiteral("address")), QStringLiteral("浙江省杭州市西湖区"));
    // After the last choice the picker is no longer on top.
    EXPECT_TRUE(qobject_cast<ProfileViewController*>(top())) << "back on the profile";
}

// A level the service refuses takes the HUD down and says why; the list is empty and only the back
// button leaves. An empty level does the same without a message.
TEST_F(GetProvinceViewControllerTest, ARefusedOrEmptyLevelLeavesNothingToTap)
{
    struct Case
    {
        const char* what;
        QByteArray cities;
        const char* message;
    };
    // A refusal with success 0 and a msg, an empty list, and data that is not an array; only the
    // refusal shows a message.
    const Case cases[] = {{"refused", R"({"success":0,"msg":"地区数据维护中"})", "地区数据维护中"},
                          {"empty", R"({"success":1,"data":[]})", ""},
                          {"not a list", R"({"success":1,"data":"none"})", ""}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        server.setReply(kGetCity, Reply::json(c.cities));
        GetProvinceViewController* picker = openPicker();
        ASSERT_NE(picker, nullptr);
        // Requests pile up on the one server across cases, so this count is the baseline for the
        // new city request.
        const int citiesBefore = int(sent(kGetCity).size());
        ASSERT_TRUE(choose(QStringLiteral("浙江省")));
        ASSERT_NE(waitForSent(kGetCity, citiesBefore + 1), nullptr);
        // The progress HUD leaves its Progress kind once the reply is handled, whatever it said.
        ASSERT_TRUE(waitFor([] { return Hud::progress().kind() != Hud::Kind::Progress; }));
        settle();
        EXPECT_EQ(Hud::message().text(), QString::fromUtf8(c.message));
        EXPECT_EQ(picker->title(), QStringLiteral("选择城市"));
        // The province rows are cleared and nothing replaces them.
        EXPECT_TRUE(picker->dataArray().isEmpty());
        EXPECT_EQ(cell(QStringLiteral("浙江省")), nullptr);
        EXPECT_EQ(sent(kGetDistrict).size(), 0);
        // Cleared so the next case reads only its own message.
        Hud::message().dismiss();
    }
}

// While the cities load, the provinces are gone: a second tap on the same spot chooses nothing.
TEST_F(GetProvinceViewControllerTest, ATapWhileTheNextLevelLoadsChoosesNothing)
{
    // The city request is held, so the picker stays between levels until answerHeld releases it.
    server.setReply(kGetCity, Reply::never());
    GetProvinceViewController* picker = openPicker();
    ASSERT_NE(picker, nullptr);
    SettingCell* zhejiang = cell(QStringLiteral("浙江省"));
    ASSERT_NE(zhejiang, nullptr);
    // Window coordinates of the province row's centre, used to tap whatever sits there once the
    // rows have changed.
    const QPoint spot = zhejiang->mapTo(&window(), zhejiang->rect().center());
    ASSERT_TRUE(tap(zhejiang));
    processEvents();
    ASSERT_NE(waitForSent(kGetCity, 1), nullptr);
    QWidget* under = window().childAt(spot);
    // The spot may be empty once the provinces are cleared; only a widget found there is tapped.
    if (under)
        tap(under);
    settle();
    EXPECT_EQ(sent(kGetCity).size(), 1);
    EXPECT_EQ(sent(kGetDistrict).size(), 0);
    // No city was stored, since nothing was chosen at the city level.
    EXPECT_TRUE(ProfileCache::value(ProfileCache::kCity).isNull());
    // The first tap already moved the picker to the city level, before any city arrived.
    EXPECT_EQ(picker->type(), AreaLevel::City);

    // Releasing the held reply fills the city level as usual.
    server.answerHeld(kGetCity, Reply::json(kCities));
    EXPECT_TRUE(waitFor([&] { return cell(QStringLiteral("杭州市")) != nullptr; }));
}

// A level of thousands of areas costs what a screenful costs: rows exist only for the areas in view,
// and an area scrolled into view is the one chosen.
TEST_F(GetProvinceViewControllerTest, ThousandsOfAreasHaveRowsOnlyForAScreenful)
{
    QJsonArray provinces;
    // Ids run from 1 to 3000, and each name carries the same number.
    for (int i = 1; i <= 3000; ++i)
        provinces.append(QJsonObject{{QStringLiteral("ProvinceID"), QString::number(i)},
                                     {QStringLiteral("ProvinceName"), QStringLiteral("省%1").arg(i)}});
    server.setReply(kGetProvince, Reply::json(QJsonDocument(QJsonObject{{QStringLiteral("success"), 1},
                                                                        {QStringLiteral("data"), provinces}})
                                                  .toJson(QJsonDocument::Compact)));
    openProfile();
    ASSERT_TRUE(tap(row(QStringLiteral("所在地"))));
    auto* picker = qobject_cast<GetProvinceViewController*>(top());
    ASSERT_NE(picker, nullptr);
    // All 3000 areas are in the data even though few rows are built.
    ASSERT_TRUE(waitFor([picker] { return picker->dataArray().size() == 3000; }));
    processEvents();
    TableView* table = picker->xy_TableView();
    const auto rows = [table] { return table->contentView()->findChildren<SettingCell*>().size(); };
    // Rows that fit the table's height plus two for partly shown rows, e.g. a 600-high table with
    // 50-high rows allows 600 / 50 + 2 = 14.
    const int screenful = table->height() / GetProvinceViewController::kRowHeight + 2;
    EXPECT_LE(rows(), screenful);

    // Scrolling to the last index keeps the row count within a screenful and brings the last
    // area's row into view.
    table->scrollToRowAtIndexPath(2999);
    EXPECT_LE(rows(), screenful);
    ASSERT_TRUE(choose(QStringLiteral("省3000")));
    const ScriptedServer::Request* cities = waitForSent(kGetCity, 1);
    ASSERT_NE(cities, nullptr);
    // The id sent belongs to the row tapped after scrolling, so rows still map to the right areas.
    EXPECT_EQ(cities->field(QStringLiteral("id")), QStringLiteral("3000"));
    EXPECT_EQ(ProfileCache::value(ProfileCache::kProvince), QStringLiteral("省3000"));
}

// idValue reads the digits at the start of the text: "12abc" gives 12, while text with no leading
// digit, or empty text, gives 0.
TEST(AreaLevel, TheIdSentIsTheNumberAtTheStartOfTheIdText)
{
    struct Case
    {
        const char* text;
        qint32 id;
    };
    for (const Case& c :
         {Case{"33", 33}, Case{"3301", 3301}, Case{"12abc", 12}, Case{"abc", 0}, Case{"", 0}}) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(AreaLevel::idValue(QString::fromLatin1(c.text)), c.id);
    }
}
