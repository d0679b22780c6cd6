#include "SandboxServerFixture.h"
#include "sandbox/data/Accounts.h"
#include "sandbox/likes/GoodsLikes.h"
#include "sandbox/profile/Profiles.h"

#include <QJsonArray>

namespace {
const QString kGetUserInfo = QStringLiteral("act=api&ctrl=getUserInfo");
const QString kUpdateUser = QStringLiteral("act=api&ctrl=updateUser");
const QString kDemo = QString::fromLatin1(kDemoToken);
} // namespace

class ProfileRoutesTest : public SandboxServerFixture
{
protected:
    void SetUp() override
    {
        SandboxServerFixture::SetUp();
        startServer();
    }

    QJsonObject profile(const QString& token = kDemo)
    {
        return client().postSigned(kGetUserInfo, {{"token", token}}).json();
    }

    QString page(const QString& requestString)
    {
        const SandboxReply reply = client().get(server().baseAddress() + requestString);
        EXPECT_EQ(reply.status, 200) << requestString.toStdString();
        EXPECT_EQ(reply.contentType, "text/html; charset=utf-8") << requestString.toStdString();
        return QString::fromUtf8(reply.body);
    }
};

TEST_F(ProfileRoutesTest, AnswersEveryFieldOfTheProfileForTheTokensUser)
{
    const auto demo = server().context().accounts().userForToken(kDemo);
    ASSERT_TRUE(demo);
    GoodsLikes likes(server().context().database().handle());
    ASSERT_TRUE(likes.add(demo->id, QStringLiteral("1001"), 1));
    ASSERT_TRUE(likes.add(demo->id, QStringLiteral("1002"), 2));

    const QJsonObject reply = profile();
    EXPECT_EQ(reply.value(QStringLiteral("success")), QJsonValue(1));
    const QJsonObject data = reply.value(QStringLiteral("data")).toObject();
    const QStringList fields{"qq_au",     "money",       "nickname",   "loginname", "sex",
                             "head_img",  "checkTime",   "like_count", "weixin_au", "realname",
                             "id",        "checkNum",    "email",      "growth",    "phone",
                             "taobao_au", "sina_au",     "zfb_au",     "vip",       "qq",
                             "integral",  "returnmoney", "commission", "tid",       "three_nickname",
                             "address"};
    for (const QString& field : fields)
        EXPECT_TRUE(data.contains(field)) << field.toStdString();
    EXPECT_EQ(data.size(), fields.size());
    EXPECT_EQ(data.value(QStringLiteral("id")).toInteger(), demo->id);
    EXPECT_EQ(data.value(QStringLiteral("nickname")).toString(), QString::fromUtf8(kDemoNickname));
    EXPECT_EQ(data.value(QStringLiteral("phone")).toString(), QString::fromLatin1(kDemoPhone));
    EXPECT_EQ(data.value(QStringLiteral("like_count")), QJsonValue(2));
    EXPECT_EQ(data.value(QStringLiteral("vip")).toString(),
              Profiles::levelOf(data.value(QStringLiteral("growth")).toInteger()));
    EXPECT_TRUE(data.value(QStringLiteral("integral")).isDouble());
    EXPECT_TRUE(
        data.value(QStringLiteral("commission")).toString().contains(QRegularExpression("^\\d+\\.\\d\\d$")));
    EXPECT_TRUE(data.value(QStringLiteral("zfb_au")).isNull()) << "no Alipay account bound yet";
    EXPECT_EQ(data.value(QStringLiteral("tid")).toString(), QString::number(100000 + demo->id));
    EXPECT_EQ(profile(), reply) << "the same figures every time";
}

TEST_F(ProfileRoutesTest, RefusesAnUnknownOrMissingTokenAndUnsignedRequests)
{
    for (const char* token : {"", "no-such-token"}) {
        SCOPED_TRACE(token);
        for (const QString& request : {kGetUserInfo, kUpdateUser}) {
            const QJsonObject reply =
                client()
                    .postSigned(request, {{"token", QString::fromLatin1(token)}, {"nickname", "x"}})
                    .json();
            EXPECT_EQ(reply.value(QStringLiteral("success")), QJsonValue(0));
            EXPECT_EQ(reply.value(QStringLiteral("msg")).toString(), QStringLiteral("请先登录"));
        }
    }
    EXPECT_NE(client().post(kGetUserInfo, {{"token", kDemo}}).json().value(QStringLiteral("success")),
              QJsonValue(1));
}

TEST_F(ProfileRoutesTest, UpdateStoresWhatTheClientSendsAndLeavesTheRest)
{
    const QJsonObject before = profile().value(QStringLiteral("data")).toObject();
    const QJsonObject reply = client()
                                  .postSigned(kUpdateUser, {{"token", kDemo},
                                                            {"nickname", "小明"},
                                                            {"email", "xm@example.cn"},
                                                            {"address", "广东省深圳市南山区"},
                                                            {"integral", "999999"}})
                                  .json();
    EXPECT_EQ(reply.value(QStringLiteral("success")), QJsonValue(1));
    EXPECT_EQ(reply.value(QStringLiteral("msg")).toString(), QStringLiteral("修改成功"));

    const QJsonObject after = profile().value(QStringLiteral("data")).toObject();
    EXPECT_EQ(after.value(QStringLiteral("nickname")).toString(), QStringLiteral("小明"));
    EXPECT_EQ(after.value(QStringLiteral("email")).toString(), QStringLiteral("xm@example.cn"));
    EXPECT_EQ(after.value(QStringLiteral("address")).toString(), QStringLiteral("广东省深圳市南山区"));
    EXPECT_EQ(after.value(QStringLiteral("integral")), before.value(QStringLiteral("integral")))
        << "figures are the service's own";
    EXPECT_EQ(after.value(QStringLiteral("phone")), before.value(QStringLiteral("phone")));

    client().postSigned(kUpdateUser, {{"token", kDemo}, {"realname", "张三"}, {"zfb_au", "zs@alipay.cn"}});
    EXPECT_EQ(profile().value(QStringLiteral("data")).toObject().value(QStringLiteral("zfb_au")).toString(),
              QStringLiteral("zs@alipay.cn"));
}

TEST_F(ProfileRoutesTest, TheAccountPagesShowTheTokensUsersFiguresOrAskForTheLogin)
{
    const QJsonObject data = profile().value(QStringLiteral("data")).toObject();
    struct Case
    {
        const char* page;
        QString figure;
    };
    const Case cases[] = {
        {"mod=wap&act=memgrade&ctrl=grade&token=", data.value(QStringLiteral("vip")).toString()},
        {"mod=wap&act=paybalance&ctrl=integral&token=",
         QString::number(data.value(QStringLiteral("integral")).toInteger())},
        {"mod=wap&act=drawals&ctrl=withdrawal&token=", data.value(QStringLiteral("commission")).toString()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.page);
        const QString signedIn = page(QString::fromLatin1(c.page) + kDemo);
        EXPECT_TRUE(signedIn.contains(c.figure));
        EXPECT_FALSE(signedIn.contains(QStringLiteral("请先登录")));
        const QString anonymous = page(QString::fromLatin1(c.page));
        EXPECT_TRUE(anonymous.contains(QStringLiteral("请先登录")));
        EXPECT_FALSE(anonymous.contains(c.figure));
    }
    EXPECT_TRUE(page(QStringLiteral("mod=wap&act=drawals&ctrl=withdrawal&token=") + kDemo)
                    .contains(QStringLiteral("没有绑定支付宝，请先绑定")))
        << "the withdrawal asks for the Alipay account first";
}
