/*
 * Exercises the sandbox's social-login routes: the app's third-party login and profile update, and
 * the WeChat and QQ OAuth pages and endpoints the engine calls. SetUp starts a server for every
 * test and sends verification codes to a CodeLog sink that fills codeLines_, so checkCode can read
 * a sent code back and submit it. Login tests use signed POSTs and read the data object of the
 * reply. The OAuth tests follow the first person's link on an authorize page to get what the
 * sandbox issued, then present it to the JSON endpoints. The last test checks fault switches that
 * make chosen paths answer wrongly.
 */
#include "SandboxServerFixture.h"
#include "sandbox/account/CodeLog.h"
#include "sandbox/core/FaultSwitches.h"
#include "sandbox/distribution/DistributionTree.h"
#include "sandbox/social/SocialGrants.h"
#include "service/SdkKeys.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QRegularExpression>
#include <QUrlQuery>

namespace {
// Request strings for signed POSTs; the ctrl value picks the route.
const QString kThreeLogin = QStringLiteral("act=api&ctrl=threelogin");
const QString kUpdateUser = QStringLiteral("act=api&ctrl=updateUser");
const QString kUserInfo = QStringLiteral("act=api&ctrl=getUserInfo");
// The phone used for binding; updateUser accepts it only after checkCode has verified it.
const QString kPhone = QStringLiteral("13912345678");

// Percent-encodes every character outside the unreserved set, so a value placed into a query with
// arg cannot split that query at ':', '/', '&' or '='.
QString encoded(const QString& text)
{
    return QString::fromLatin1(QUrl::toPercentEncoding(text));
}
} // namespace

class SocialRoutesTest : public SandboxServerFixture
{
protected:
    void SetUp() override
    {
        SandboxServerFixture::SetUp();
        // The sink captures this fixture. TearDown clears it, so no later test writes into a
        // destroyed fixture's list.
        CodeLog::setSink([this](const QString& line) { codeLines_ << line; });
        startServer();
    }

    void TearDown() override
    {
        CodeLog::setSink({});
        SandboxServerFixture::TearDown();
    }

    // Signs the fields through the fixture's client and returns the decoded reply, which holds
    // success, msg and data at its top level.
    QJsonObject post(const QString& request, const QVariantMap& fields)
    {
        return client().postSigned(request, fields).json();
    }

    // Logs in as a QQ user (type 1) with a fixed avatar and address; the openid is what finds or
    // makes the account.
    QJsonObject qqLogin(const QString& openId, const QString& nickname = QStringLiteral("晴天"))
    {
        return post(kThreeLogin, {{"type", 1},
                                  {"openid", openId},
                                  {"nickname", nickname},
                                  {"figureurl_qq_2", "http://q/1.png"},
                                  {"user_address", "湖北武汉"}});
    }

    // A plain unsigned GET against the context's origin, used for the OAuth pages and endpoints.
    SandboxReply get(const QString& path) { return client().get(server().context().origin() + path); }

    QJsonObject data(const QJsonObject& reply) { return reply.value(QStringLiteral("data")).toObject(); }

    // Has a code sent to the phone and checked, as the binding screen does.
    void checkCode(const QString& phone)
    {
        // Asks getcode to send a code with check 0. The code is then read from the last captured
        // line, as the field after its first ': ', and submitted to checkcode.
        ASSERT_EQ(
            post(QStringLiteral("act=api&ctrl=getcode"), {{"username", phone}, {"type", 1}, {"check", 0}})
                .value(QStringLiteral("success")),
            1);
        const QString code = codeLines_.last().section(QStringLiteral(": "), 1);
        ASSERT_EQ(post(QStringLiteral("act=api&ctrl=checkcode"), {{"username", phone}, {"captch", code}})
                      .value(QStringLiteral("success")),
                  1);
    }

    // Every line CodeLog writes during the test, in order; checkCode reads only the last one.
    QStringList codeLines_;
};

// The platform's user id finds the account; the first login makes it, without a phone.
TEST_F(SocialRoutesTest, ThreeLoginFindsOrMakesTheAccountByThePlatformsUserId)
{
    // A new openid makes an account with an empty phone and a 32-character token.
    const QJsonObject first = data(qqLogin(QStringLiteral("ABCDEF0123456789ABCDEF0123456789")));
    EXPECT_EQ(first.value(QStringLiteral("phone")).toString(), QString(""));
    EXPECT_EQ(first.value(QStringLiteral("nickname")).toString(), QStringLiteral("晴天"));
    EXPECT_EQ(first.value(QStringLiteral("token")).toString().size(), 32);

    // Logging in again with the same openid finds the same uid but issues a new token.
    const QJsonObject again = data(qqLogin(QStringLiteral("ABCDEF0123456789ABCDEF0123456789")));
    EXPECT_EQ(again.value(QStringLiteral("uid")), first.value(QStringLiteral("uid")));
    EXPECT_NE(again.value(QStringLiteral("token")), first.value(QStringLiteral("token")));

    struct Case
    {
        QVariantMap fields;
        bool sameAsFirst;
        const char* refusal; // nullptr for a login
    };
    // The WeChat id equals the QQ openid above yet makes another account, so ids count per
    // platform. The Taobao login works even with an empty nickname. A blank openid, the unknown
    // type 4 and a missing type all get the same refusal.
    const Case cases[] = {
        {{{"type", 3}, {"weixinid", "ABCDEF0123456789ABCDEF0123456789"}, {"weixin_screen_name", "小雨"}},
         false,
         nullptr},
        {{{"type", 2}, {"taobaoid", "2200000001"}, {"user_nick_name_taobao", ""}}, false, nullptr},
        {{{"type", 1}, {"openid", " "}}, false, "登录信息不完整"},
        {{{"type", 4}, {"openid", "X"}}, false, "登录信息不完整"},
        {{{"openid", "X"}}, false, "登录信息不完整"},
    };
    for (const Case& c : cases) {
        // Names a failing case by its fields, written as JSON.
        SCOPED_TRACE(QJsonDocument(QJsonObject::fromVariantMap(c.fields)).toJson().toStdString());
        const QJsonObject reply = post(kThreeLogin, c.fields);
        if (c.refusal) {
            EXPECT_EQ(reply.value(QStringLiteral("success")), 0);
            EXPECT_EQ(reply.value(QStringLiteral("msg")).toString(), QString::fromUtf8(c.refusal));
            continue;
        }
        EXPECT_EQ(reply.value(QStringLiteral("success")), 1);
        EXPECT_NE(data(reply).value(QStringLiteral("uid")), first.value(QStringLiteral("uid")));
    }
}

// A Taobao login names the Taobao account in the profile, as "我的" and the profile show it.
TEST_F(SocialRoutesTest, ATaobaoLoginNamesItsTaobaoAccountInTheProfile)
{
    // The Taobao nickname of the login comes back as three_nickname from getUserInfo, read with
    // the login's token.
    const QJsonObject login = data(post(
        kThreeLogin, {{"type", 2}, {"taobaoid", "2200000002"}, {"user_nick_name_taobao", "tb_省钱达人"}}));
    const QJsonObject profile = data(
        post(QStringLiteral("act=api&ctrl=getUserInfo"), {{"token", login.value(QStringLiteral("token"))}}));
    EXPECT_EQ(profile.value(QStringLiteral("three_nickname")).toString(), QStringLiteral("tb_省钱达人"));
}

// The binding's update takes a new phone only after its code was checked, keeps the referrer, and
// from then on every login of the account carries the phone.
TEST_F(SocialRoutesTest, TheBindingTakesOnlyACheckedPhoneAndThenLoginsCarryIt)
{
    const QString openId = QStringLiteral("0123456789ABCDEF0123456789ABCDEF");
    const QString token = data(qqLogin(openId)).value(QStringLiteral("token")).toString();
    // tid is the referrer's promotion ID; the same fields are sent both before and after the
    // phone's code is checked.
    const QVariantMap binding{{"tid", "100001"}, {"phone", kPhone}, {"token", token}};

    // Without a checked code, the bind is refused with the verification message.
    const QJsonObject unchecked = post(kUpdateUser, binding);
    EXPECT_EQ(unchecked.value(QStringLiteral("success")), 0);
    EXPECT_EQ(unchecked.value(QStringLiteral("msg")).toString(), QStringLiteral("请先验证手机号码"));

    checkCode(kPhone);
    const QJsonObject bound = post(kUpdateUser, binding);
    EXPECT_EQ(bound.value(QStringLiteral("success")), 1);
    EXPECT_EQ(data(bound).value(QStringLiteral("phone")).toString(), kPhone);
    // Logs in again only to read the uid as a number for the distribution tree.
    const qint64 userId = data(qqLogin(openId)).value(QStringLiteral("uid")).toString().toLongLong();
    // Reads the tree straight from the server's database rather than through a route.
    EXPECT_EQ(DistributionTree(server().context().database().handle()).parentOf(userId), 1)
        << "below the promotion ID 100001";

    // From now on, logins with this openid carry the bound phone.
    EXPECT_EQ(data(qqLogin(openId)).value(QStringLiteral("phone")).toString(), kPhone);
    // The check was used up; the same phone again (as the profile screen sends it) needs none.
    EXPECT_EQ(post(kUpdateUser, {{"phone", kPhone}, {"nickname", "晴天"}, {"token", token}})
                  .value(QStringLiteral("success")),
              1);
    // A different phone is refused just like the first, unchecked bind.
    EXPECT_EQ(post(kUpdateUser, {{"phone", "13700000000"}, {"token", token}})
                  .value(QStringLiteral("msg"))
                  .toString(),
              QStringLiteral("请先验证手机号码"));
}

// WeChat's OAuth interface as the engine calls it: the code of the page for a token and the open id,
// the token for the user; anything not issued here is refused WeChat's way.
TEST_F(SocialRoutesTest, WeChatsOAuthInterfaceAnswersOnlyWhatItIssued)
{
    // The redirect URI uses the lower-cased app id as its scheme, and the answer link must keep
    // that scheme.
    const QString appId = SdkKeys::weChatAppId();
    const SandboxReply page = get(
        QStringLiteral("/connect/oauth2/authorize?appid=%1&scope=snsapi_userinfo&state=s1&redirect_uri=%2")
            .arg(appId, encoded(appId.toLower() + QStringLiteral("://oauth"))));
    ASSERT_EQ(page.status, 200);
    const QString html = QString::fromUtf8(page.body);
    EXPECT_TRUE(html.contains(QStringLiteral("小雨")));
    // Finds the href of the first person on the page; the HTML writes '&' as &amp;, which is
    // undone before the query is parsed.
    const QRegularExpressionMatch match =
        QRegularExpression(QStringLiteral("id=\"person0\" href=\"([^\"]*)\"")).match(html);
    ASSERT_TRUE(match.hasMatch());
    // That href carries the app's answer in its address parameter; once decoded, this is the
    // redirect URI with state and code added.
    const QUrl answer(QUrlQuery(QUrl(match.captured(1).replace(QStringLiteral("&amp;"), QStringLiteral("&"))))
                          .queryItemValue(QStringLiteral("address"), QUrl::FullyDecoded));
    EXPECT_EQ(answer.scheme(), appId.toLower());
    EXPECT_EQ(QUrlQuery(answer).queryItemValue(QStringLiteral("state")), QStringLiteral("s1"));
    const QString code = QUrlQuery(answer).queryItemValue(QStringLiteral("code"), QUrl::FullyDecoded);

    // Trades a code for a token with a chosen secret; the code is encoded so that any reserved
    // characters in it survive the query.
    const auto tokenFor = [&](const QString& secret, const QString& withCode) {
        return get(QStringLiteral(
                       "/sns/oauth2/access_token?appid=%1&secret=%2&code=%3&grant_type=authorization_code")
                       .arg(appId, secret, encoded(withCode)))
            .json();
    };
    // A wrong secret gives errcode 40125 and an unknown code gives 40029, both in a JSON body as
    // WeChat answers.
    EXPECT_EQ(tokenFor(QStringLiteral("wrong"), code).value(QStringLiteral("errcode")), 40125);
    EXPECT_EQ(
        tokenFor(SdkKeys::weChatAppSecret(), code + QStringLiteral("x")).value(QStringLiteral("errcode")),
        40029);
    const QJsonObject token = tokenFor(SdkKeys::weChatAppSecret(), code);
    const QString openId = token.value(QStringLiteral("openid")).toString();
    // The issued open id has 28 characters, and the scope repeats the one asked for on the page.
    EXPECT_EQ(openId.size(), 28);
    EXPECT_EQ(token.value(QStringLiteral("scope")).toString(), QStringLiteral("snsapi_userinfo"));

    const QString accessToken = token.value(QStringLiteral("access_token")).toString();
    const QJsonObject user =
        get(QStringLiteral("/sns/userinfo?access_token=%1&openid=%2").arg(encoded(accessToken), openId))
            .json();
    EXPECT_EQ(user.value(QStringLiteral("openid")).toString(), openId);
    EXPECT_EQ(user.value(QStringLiteral("nickname")).toString(), QStringLiteral("小雨"));
    EXPECT_TRUE(user.value(QStringLiteral("headimgurl"))
                    .toString()
                    .endsWith(QStringLiteral("/img/wechat-avatar-1.png")));
    // An access token answers only for the open id it was issued with; another open id gives
    // 40001.
    EXPECT_EQ(get(QStringLiteral("/sns/userinfo?access_token=%1&openid=o123").arg(encoded(accessToken)))
                  .json()
                  .value(QStringLiteral("errcode")),
              40001);
    // A code is no token.
    EXPECT_FALSE(SocialGrants::read(QStringLiteral("wechat-token"), code));
}

TEST_F(SocialRoutesTest, QQsUserInformationNeedsTheGrantOfItsPage)
{
    // QQ's page puts the access token and the openid straight into the redirect, without a code
    // exchange.
    const QString appId = SdkKeys::qqAppId();
    const SandboxReply page =
        get(QStringLiteral("/oauth2.0/authorize?client_id=%1&scope=get_user_info&state=s2&redirect_uri=%2")
                .arg(appId, encoded(QStringLiteral("tencent") + appId + QStringLiteral("://auth"))));
    const QRegularExpressionMatch match =
        QRegularExpression(QStringLiteral("id=\"person0\" href=\"([^\"]*)\""))
            .match(QString::fromUtf8(page.body));
    ASSERT_TRUE(match.hasMatch());
    // The address parameter of the first person's href, once decoded, is the tencent<appid>://auth
    // redirect with access_token and openid in its query.
    const QUrlQuery answer(
        QUrl(QUrlQuery(QUrl(match.captured(1).replace(QStringLiteral("&amp;"), QStringLiteral("&"))))
                 .queryItemValue(QStringLiteral("address"), QUrl::FullyDecoded)));
    const QString openId = answer.queryItemValue(QStringLiteral("openid"));
    // QQ open ids have 32 characters, against WeChat's 28.
    EXPECT_EQ(openId.size(), 32);
    const QString path =
        QStringLiteral("/user/get_user_info?access_token=%1&oauth_consumer_key=%2&openid=%3");
    const QJsonObject user =
        get(path.arg(encoded(answer.queryItemValue(QStringLiteral("access_token"), QUrl::FullyDecoded)),
                     appId, openId))
            .json();
    EXPECT_EQ(user.value(QStringLiteral("ret")), 0);
    EXPECT_EQ(user.value(QStringLiteral("nickname")).toString(), QStringLiteral("企鹅小胖"));
    EXPECT_EQ(user.value(QStringLiteral("province")).toString() +
                  user.value(QStringLiteral("city")).toString(),
              QStringLiteral("四川成都"));
    // A token the sandbox never issued gets ret 100016 instead of a profile.
    EXPECT_EQ(get(path.arg(QStringLiteral("made-up"), appId, openId)).json().value(QStringLiteral("ret")),
              100016);
}

TEST_F(SocialRoutesTest, PathFaultsAnswerAsSwitched)
{
    // Parses switches on their own first: each entry is path=kind, and an unknown kind is refused
    // with a message in error.
    FaultSwitches faults;
    QString error;
    EXPECT_TRUE(faults.add(QStringLiteral("/sns/userinfo=errcode"), &error));
    EXPECT_TRUE(faults.add(QStringLiteral("/sns/oauth2/access_token=status404"), &error));
    EXPECT_FALSE(faults.add(QStringLiteral("/sns/userinfo=bogus"), &error));
    // planForPath returns the plan for a path, here with its errcode flag set.
    EXPECT_TRUE(faults.planForPath(QStringLiteral("/sns/userinfo")).errcode);

    // The server gets its own list of switches at start; the set built above is not passed to it.
    startServer(
        {QStringLiteral("/sns/oauth2/access_token=status404"), QStringLiteral("/sns/userinfo=notjson")});
    // status404 makes the route answer 404 whatever its query holds.
    EXPECT_EQ(get(QStringLiteral("/sns/oauth2/access_token?appid=x")).status, 404);
    // notjson keeps status 200 but sends a body that does not decode to a JSON object.
    const SandboxReply notJson = get(QStringLiteral("/sns/userinfo?access_token=x&openid=y"));
    EXPECT_EQ(notJson.status, 200);
    EXPECT_TRUE(notJson.json().isEmpty());
    // The request log masks the access token and names the fault that answered.
    EXPECT_TRUE(
        requestLogContains(QStringLiteral("/sns/userinfo?access_token=***&openid=y 200 fault=notjson")));
}
