/*
 * Tests ProfileRequest and ProfileUpdate against a scripted server. getUserInfo sends the stored
 * token with a time-based sign and gives a parsed ProfileModel to a callback tied to an asker
 * object. It shares one outstanding request among all askers with the same token. SetUp stores
 * "tok-1" and points the base URL at the server, so each test starts logged in. ProfileUpdate
 * builds its fields from the cache and sends them when "EditProfile" is posted; a success makes
 * the observer refresh.
 */
#include "account/ProfileRequest.h"

#include "account/ProfileCache.h"
#include "account/ProfileModel.h"
#include "account/ProfileUpdate.h"
#include "platform/foundation/Configuration.h"
#include "platform/foundation/NotificationCenter.h"
#include "platform/foundation/UserDefaults.h"
#include "platform/net/HttpClient.h"
#include "platform/ui/Hud.h"
#include "service/LoginToken.h"
#include "service/Times.h"
#include "support/ScriptedServer.h"
#include "support/UiTest.h"

#include <QNetworkReply>

namespace {
using Reply = ScriptedServer::Reply;

UserDefaults& defaults()
{
    return UserDefaults::standardUserDefaults();
}
} // namespace

class ProfileRequestTest : public UiTest
{
protected:
    void SetUp() override
    {
        UiTest::SetUp();
        Configuration::shared().set(QStringLiteral("baseUrl"), server.baseUrl());
        LoginToken::store(QStringLiteral("tok-1"));
    }

    // Asks as the tab does, copying a profile into the cache; true when one arrived.
    bool refresh()
    {
        bool arrived = false;
        ProfileRequest::getUserInfo(&context, [&](const ProfileModel& model) {
            arrived = true;
            ProfileCache::fullRefresh(model);
        });
        // before is read after the call, so the first wait ends once this ask has reached the
        // server.
        const int before = server.requestCount();
        waitFor([&] { return server.requestCount() > before; });
        // A refused or failed reply never calls back. The wait then ends when the HUD leaves its
        // progress state, and arrived stays false.
        waitFor([&] { return arrived || Hud::progress().kind() != Hud::Kind::Progress; });
        processEvents();
        return arrived;
    }

    ScriptedServer server;
    // This is the default asker for callbacks; it lives as long as the fixture.
    QObject context;
};

TEST_F(ProfileRequestTest, SendsTheTokenSignedAndMapsTheProfile)
{
    server.setReply(ProfileRequest::requestString(),
                    Reply::json(R"({"success":1,"data":{"nickname":"小明","integral":12,"tid":null}})"));
    EXPECT_TRUE(refresh());
    const ScriptedServer::Request& sent = server.requests().last();
    EXPECT_EQ(sent.requestString, QStringLiteral("act=api&ctrl=getUserInfo"));
    EXPECT_EQ(sent.field(QStringLiteral("token")), QStringLiteral("tok-1"));
    // The sign is rebuilt from the "time" the request itself carried plus "token" followed by its
    // value, i.e. "tokentok-1".
    EXPECT_EQ(sent.field(QStringLiteral("sign")),
              Times::GetSignString({QStringLiteral("time") + sent.field(QStringLiteral("time")),
                                    QStringLiteral("tokentok-1")}));
    EXPECT_EQ(defaults().stringForKey(QStringLiteral("nickname")), QStringLiteral("小明"));
    // The number 12 is cached as the text "12".
    EXPECT_EQ(defaults().stringForKey(QStringLiteral("integral")), QStringLiteral("12"));
}

TEST_F(ProfileRequestTest, ARefusalAFailureOrAReplyWithoutAProfileLeavesTheCache)
{
    struct Case
    {
        const char* what;
        Reply reply;
        QString errorText; // what the progress HUD shows after
    };
    const Case cases[] = {
        {"refused", Reply::json(R"({"success":0,"msg":"服务维护中","data":[]})"), {}},
        {"success as text", Reply::json(R"({"success":"1","data":{"nickname":"x"}})"), {}},
        {"no data", Reply::json(R"({"success":1})"), {}},
        {"data a list", Reply::json(R"({"success":1,"data":[{"nickname":"x"}]})"), {}},
        {"data null", Reply::json(R"({"success":1,"data":null})"), {}},
        {"not JSON", Reply::with("text/html", "<html>502</html>"), {}},
        {"server error", Reply::json("{}", 500), {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Both keys are reseeded each round. A wrong full refresh would change nickname and remove
        // "tid".
        defaults().setObject(QStringLiteral("省钱达人"), QStringLiteral("nickname"));
        defaults().setObject(QStringLiteral("100001"), QStringLiteral("tid"));
        server.setReply(ProfileRequest::requestString(), c.reply);
        EXPECT_FALSE(refresh());
        EXPECT_EQ(defaults().stringForKey(QStringLiteral("nickname")), QStringLiteral("省钱达人"));
        EXPECT_EQ(defaults().stringForKey(QStringLiteral("tid")), QStringLiteral("100001"));
        EXPECT_NE(Hud::progress().kind(), Hud::Kind::Progress) << "the progress HUD is gone";
    }
}

// Without a token the service can only refuse ("请先登录"): nothing goes out, no HUD shows.
TEST_F(ProfileRequestTest, NothingIsSentWithoutAToken)
{
    // Empty, blank and absent tokens are all treated as no token.
    for (const char* token : {"", "  ", "none stored"}) {
        SCOPED_TRACE(token);
        if (QByteArray(token) == "none stored")
            LoginToken::remove();
        else
            LoginToken::store(QString::fromUtf8(token));
        ProfileRequest::getUserInfo(&context, [](const ProfileModel&) {});
        // No QNetworkReply under the shared manager means nothing is in flight right after the
        // call.
        EXPECT_TRUE(HttpClient::sharedManager().findChildren<QNetworkReply*>().isEmpty());
        EXPECT_NE(Hud::progress().kind(), Hud::Kind::Progress);
    }
    // Running events before counting shows that nothing was sent later either.
    processEvents();
    EXPECT_EQ(server.requestCount(), 0);
}

// The tab asks as it loads and again as it shows, and the profile opened from it asks too: while one
// request for the token is out, each of them waits for its answer.
TEST_F(ProfileRequestTest, AsksWhileARequestIsOutShareItsAnswer)
{
    // Reply::never holds the request open, so the next two asks arrive while it is out.
    server.setReply(ProfileRequest::requestString(), Reply::never());
    QObject profileScreen;
    QStringList heard;
    const auto ask = [&heard](QObject* asker, const QString& who) {
        ProfileRequest::getUserInfo(asker, [&heard, who](const ProfileModel& model) {
            heard << who + model.nickname.value_or(QString());
        });
    };
    ask(&context, QStringLiteral("tab "));
    ask(&context, QStringLiteral("tab again "));
    ask(&profileScreen, QStringLiteral("profile "));
    // Three asks, one request.
    ASSERT_TRUE(waitFor([&] { return server.requestCount() == 1; }));
    EXPECT_EQ(HttpClient::sharedManager().findChildren<QNetworkReply*>().size(), 1);

    // Releasing the held request answers every waiting asker, in the order they asked.
    server.answerHeld(ProfileRequest::requestString(),
                      Reply::json(R"({"success":1,"data":{"nickname":"小明"}})"));
    ASSERT_TRUE(waitFor([&] { return heard.size() == 3; }));
    EXPECT_EQ(heard, (QStringList{QStringLiteral("tab 小明"), QStringLiteral("tab again 小明"),
                                  QStringLiteral("profile 小明")}));
}

// Only a request still awaited for the same token is shared: once answered, once everyone who asked
// is gone, or for another user, the ask goes out.
TEST_F(ProfileRequestTest, AnAskAfterTheAnswerForAnotherTokenOrWithNobodyWaitingGoesOut)
{
    server.setReply(ProfileRequest::requestString(), Reply::json(R"({"success":1,"data":{"nickname":"x"}})"));
    // The second refresh starts after the first was answered, so it sends its own request.
    EXPECT_TRUE(refresh());
    EXPECT_TRUE(refresh());
    EXPECT_EQ(server.requestCount(), 2) << "after the answer";

    server.setReply(ProfileRequest::requestString(), Reply::never());
    {
        QObject closedScreen;
        // closedScreen is destroyed at the end of this block while its request is still out. The
        // next ask then finds nobody waiting and sends again.
        ProfileRequest::getUserInfo(&closedScreen, [](const ProfileModel&) {});
    }
    ProfileRequest::getUserInfo(&context, [](const ProfileModel&) {});
    LoginToken::store(QStringLiteral("tok-2"));
    ProfileRequest::getUserInfo(&context, [](const ProfileModel&) {});
    // 2 earlier requests + the closed screen's + the context's + the one for "tok-2" = 5.
    ASSERT_TRUE(waitFor([&] { return server.requestCount() == 5; }));
    QStringList tokens;
    for (const ScriptedServer::Request& request : server.requests().mid(2))
        tokens << request.field(QStringLiteral("token"));
    // Sorted, because the order in which the requests reached the server is not checked.
    tokens.sort();
    EXPECT_EQ(tokens,
              (QStringList{QStringLiteral("tok-1"), QStringLiteral("tok-1"), QStringLiteral("tok-2")}));
}

TEST_F(ProfileRequestTest, TheUpdateSendsTheCachedFieldsAndThePhoneOnlyAfterAPhoneBinding)
{
    struct Case
    {
        const char* what;
        QVariantMap cached;
        QString isPhone;
        QVariantMap sent;
    };
    // Fields missing from the cache go as "". The token is always sent. "phone" is added only when
    // isPhone is "1", even if it is cached.
    const Case cases[] = {
        {"nothing cached", {}, {}, {{"nickname", ""}, {"email", ""}, {"token", "tok-1"}, {"address", ""}}},
        {"cached, not after a phone binding",
         {{"nickname", "小明"}, {"email", "a@b.cn"}, {"phone", "139"}, {"address", "深圳"}},
         QStringLiteral("0"),
         {{"nickname", "小明"}, {"email", "a@b.cn"}, {"token", "tok-1"}, {"address", "深圳"}}},
        {"after a phone binding",
         {{"phone", "139"}},
         QStringLiteral("1"),
         {{"nickname", ""}, {"email", ""}, {"token", "tok-1"}, {"address", ""}, {"phone", "139"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The four keys are cleared each round, so one case's cache cannot leak into the next.
        for (const char* key : {"nickname", "email", "phone", "address"})
            defaults().removeObjectForKey(QString::fromLatin1(key));
        for (auto it = c.cached.cbegin(); it != c.cached.cend(); ++it)
            defaults().setObject(it.value(), it.key());
        QVariantMap fields = ProfileUpdate::fields(c.isPhone);
        // The sign is taken out before it is recomputed over the remaining fields, which still
        // include "time". "time" is dropped afterwards because it changes with each call.
        const QString sign = fields.take(QStringLiteral("sign")).toString();
        EXPECT_EQ(sign, Times::getSignStringWithDictionary(fields));
        fields.remove(QStringLiteral("time"));
        EXPECT_EQ(fields, c.sent);
    }
}

TEST_F(ProfileRequestTest, EditProfileSendsTheUpdateAndASuccessRefreshes)
{
    server.setReply(ProfileUpdate::requestString(), Reply::json(R"({"success":1,"msg":"修改成功"})"));
    QObject profileScreen;
    int refreshed = 0;
    // The refresh callback is tied to profileScreen.
    ProfileUpdate::observeEditProfile(&profileScreen, [&] { ++refreshed; });
    // The profile has come in.
    defaults().setObject(true, ProfileCache::kLoaded);

    // storePhone posts "EditProfile" with "isPhone" set to "1", so this update carries the phone.
    // The successful reply refreshes once and the HUD shows the service's message.
    ProfileCache::storePhone(QStringLiteral("13900000000"));
    ASSERT_TRUE(waitFor([&] { return refreshed == 1; }));
    const ScriptedServer::Request& sent = server.requests().last();
    EXPECT_EQ(sent.requestString, QStringLiteral("act=api&ctrl=updateUser"));
    EXPECT_EQ(sent.field(QStringLiteral("phone")), QStringLiteral("13900000000"));
    EXPECT_EQ(Hud::progress().text(), QStringLiteral("修改成功"));

    server.setReply(ProfileUpdate::requestString(), Reply::json(R"({"success":0,"msg":"昵称已被占用"})"));
    ProfileCache::storeNickname(QStringLiteral("小明"));
    ASSERT_TRUE(waitFor([&] { return server.requestCount() == 2; }));
    // This only waits 100 ms, so that a late refresh would still be counted.
    waitFor([] { return false; }, 100);
    // The nickname edit sends no "isPhone", so the phone is left out.
    EXPECT_FALSE(server.requests().last().hasField(QStringLiteral("phone")));
    EXPECT_EQ(refreshed, 1) << "a refused update does not refresh";
    EXPECT_EQ(defaults().stringForKey(QStringLiteral("nickname")), QStringLiteral("小明"))
        << "the local value stays";
}
