/*
 * Checks how ProfileCache copies a ProfileModel into the standard UserDefaults. fullRefresh stores
 * the whole profile for the tab, and shortRefresh stores a subset for the profile screen. clear
 * removes the profile keys, and each store* call saves one local edit and then posts
 * "EditProfile". Tests seed every full-refresh key with "stale" first, so both overwritten and
 * removed keys show. The model always comes from the same parsed reply.
 */
#include "account/ProfileCache.h"

#include "account/ProfileModel.h"
#include "platform/foundation/NotificationCenter.h"
#include "platform/foundation/UserDefaults.h"
#include "service/LoginToken.h"
#include "support/AppTest.h"

#include <QJsonDocument>
#include <QJsonObject>

namespace {
UserDefaults& defaults()
{
    return UserDefaults::standardUserDefaults();
}

// A reply's "data" as the service sends it: numbers where it keeps numbers, nulls for what the user
// never filled, and one field ("tid") left out.
ProfileModel replyModel()
{
    const QByteArray data = R"({
        "qq_au": "0", "money": 49.5, "nickname": "省钱达人", "loginname": "13800138000", "sex": 0,
        "head_img": "http://127.0.0.1/a.png", "checkTime": 1797277340, "like_count": 3, "weixin_au": "0",
        "realname": null, "id": 1, "checkNum": 0, "email": "", "growth": 997, "phone": "13800138000",
        "taobao_au": null, "sina_au": "0", "zfb_au": null, "vip": "白银会员", "qq": null, "integral": 1669,
        "returnmoney": "201.74", "commission": 12.345, "three_nickname": null, "address": "广东省深圳市南山区"
    })";
    return *ProfileModel::fromData(QJsonDocument::fromJson(data).object());
}

// Every key of the profile with a stale value, so that a refresh that removes one is seen.
void seedStaleValues()
{
    // Writing "stale" under every key means a key the refresh removes reads differently from one
    // it leaves alone.
    for (const QString& key : ProfileCache::fullRefreshKeys())
        defaults().setObject(QStringLiteral("stale"), key);
}
} // namespace

class ProfileCacheTest : public AppTest
{
};

TEST_F(ProfileCacheTest, TheTabsRefreshStoresEveryKeyNumbersAsDecimalTextAndRemovesWhatIsNullOrMissing)
{
    seedStaleValues();
    ProfileCache::fullRefresh(replyModel());

    struct Case
    {
        const char* key;
        const char* stored; // nullptr: the key is gone
    };
    // Numbers are stored as their decimal text: 49.5 becomes "49.5" and 12.345 becomes "12.345".
    // The reply's "commission" is stored under "fcommission". An empty email is kept as "", while
    // null and the missing "tid" remove the key.
    const Case cases[] = {
        {"nickname", "省钱达人"},
        {"head_img", "http://127.0.0.1/a.png"},
        {"checkTime", "1797277340"},
        {"vip", "白银会员"},
        {"phone", "13800138000"},
        {"sex", "0"},
        {"realname", nullptr},
        {"taobao_au", nullptr},
        {"money", "49.5"},
        {"loginname", "13800138000"},
        {"checkNum", "0"},
        {"zfb_au", nullptr},
        {"growth", "997"},
        {"integral", "1669"},
        {"qq", nullptr},
        {"email", ""},
        {"qq_au", "0"},
        {"sina_au", "0"},
        {"returnmoney", "201.74"},
        {"fcommission", "12.345"},
        {"tid", nullptr},
        {"three_nickname", nullptr},
        {"like_count", "3"},
        {"address", "广东省深圳市南山区"},
    };
    // Keys are collected in table order, so the check below also covers the order of
    // fullRefreshKeys.
    QStringList keys;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        const QString key = QString::fromLatin1(c.key);
        keys << key;
        EXPECT_EQ(defaults().hasKey(key), c.stored != nullptr);
        if (c.stored) {
            // The stored value is a QString even where the reply held a number.
            EXPECT_EQ(defaults().objectForKey(key).typeId(), QMetaType::QString);
            EXPECT_EQ(defaults().stringForKey(key), QString::fromUtf8(c.stored));
        }
    }
    EXPECT_EQ(ProfileCache::fullRefreshKeys(), keys) << "the keys, in the order they are stored";
    // Reply fields outside fullRefreshKeys are never written.
    EXPECT_FALSE(defaults().hasKey(QStringLiteral("commission")));
    EXPECT_FALSE(defaults().hasKey(QStringLiteral("weixin_au")));
    EXPECT_FALSE(defaults().hasKey(QStringLiteral("id")));
}

TEST_F(ProfileCacheTest, TheProfileScreensRefreshLeavesTheTabsFiguresAlone)
{
    seedStaleValues();
    ProfileCache::shortRefresh(replyModel());
    for (const QString& key : ProfileCache::fullRefreshKeys()) {
        SCOPED_TRACE(key.toStdString());
        // Only these four keys keep "stale". "tid" is missing from the reply, yet the short
        // refresh does not remove it, unlike the full one.
        const bool tabOnly = QStringList{"returnmoney", "fcommission", "tid", "like_count"}.contains(key);
        EXPECT_EQ(defaults().stringForKey(key) == QStringLiteral("stale"), tabOnly);
    }
    // 24 full-refresh keys minus the 4 tab-only ones gives 20.
    EXPECT_EQ(ProfileCache::shortRefreshKeys().size(), 20);
}

TEST_F(ProfileCacheTest, ClearRemovesEveryProfileKeyAndTheShareTextButNothingElse)
{
    seedStaleValues();
    // Area and share keys are not written by a refresh, but clear removes them as well.
    const QStringList built{"Province", "City", "District", "ShareWord", "ShareImg"};
    for (const QString& key : built)
        defaults().setObject(QStringLiteral("x"), key);
    // The token and "CustomUnit" are set so the test can show that clear leaves them in place.
    LoginToken::store(QStringLiteral("tok-1"));
    defaults().setObject(QStringLiteral("元"), QStringLiteral("CustomUnit"));

    ProfileCache::clear();

    for (const QString& key : ProfileCache::fullRefreshKeys() + built) {
        SCOPED_TRACE(key.toStdString());
        EXPECT_FALSE(defaults().hasKey(key));
    }
    EXPECT_EQ(LoginToken::read(), QStringLiteral("tok-1"));
    EXPECT_EQ(defaults().stringForKey(QStringLiteral("CustomUnit")), QStringLiteral("元"));
}

TEST_F(ProfileCacheTest, EachLocalChangeIsStoredThenAnnounced)
{
    struct Case
    {
        const char* what;
        std::function<void()> write;
        QVariantMap stored;
        QVariantMap userInfo;
    };
    // Only the phone edit sends userInfo, with "isPhone" set to "1". The area edit also stores the
    // three parts joined with no separator as "address".
    const Case cases[] = {
        {"rename", [] { ProfileCache::storeNickname(QStringLiteral("小明")); }, {{"nickname", "小明"}}, {}},
        {"e-mail", [] { ProfileCache::storeEmail(QStringLiteral("a@b.cn")); }, {{"email", "a@b.cn"}}, {}},
        {"phone",
         [] { ProfileCache::storePhone(QStringLiteral("13900000000")); },
         {{"phone", "13900000000"}},
         {{"isPhone", "1"}}},
        {"Alipay",
         [] { ProfileCache::storeAlipay(QStringLiteral("张三"), QStringLiteral("zs@alipay.cn")); },
         {{"realname", "张三"}, {"zfb_au", "zs@alipay.cn"}},
         {}},
        {"area",
         [] {
             ProfileCache::storeArea(QStringLiteral("广东省"), QStringLiteral("深圳市"),
                                     QStringLiteral("南山区"));
         },
         {{"Province", "广东省"},
          {"City", "深圳市"},
          {"District", "南山区"},
          {"address", "广东省深圳市南山区"}},
         {}},
    };
    // The handler copies the expected keys at the moment it is called, so the values seen are the
    // ones stored before the post.
    QObject observer;
    QList<Notification> heard;
    QVariantMap storedWhenHeard;
    // current is set before each write, so the handler knows which keys that case stores.
    const Case* current = nullptr;
    NotificationCenter::defaultCenter().addObserver(
        &observer, QStringLiteral("EditProfile"), [&](const Notification& notification) {
            heard << notification;
            for (const QString& key : current->stored.keys())
                storedWhenHeard[key] = defaults().stringForKey(key);
        });
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        heard.clear();
        storedWhenHeard.clear();
        current = &c;
        c.write();
        // Each write posts exactly one notification.
        ASSERT_EQ(heard.size(), 1);
        EXPECT_EQ(heard.first().userInfo, c.userInfo);
        EXPECT_EQ(storedWhenHeard, c.stored) << "stored before the notification";
    }
}
