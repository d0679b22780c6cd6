#pragma once

#include <QMap>
#include <QString>
#include <QStringList>

class ProfileModel;

// The copy of the user's profile in the user defaults, from which every screen shows the user's
// name, avatar, balances and bindings. Every value is a text; storing a missing value removes its
// key. The "我的" tab's refresh writes every key it covers, the profile screen's leaves the tab's
// own figures alone; the single-key writers store a local change and announce it with "EditProfile",
// which the profile screen answers by sending the profile to the service.
class ProfileCache
{
public:
    static inline const QString kNickname = QStringLiteral("nickname");
    static inline const QString kHeadImg = QStringLiteral("head_img");
    static inline const QString kCheckTime = QStringLiteral("checkTime");
    static inline const QString kVip = QStringLiteral("vip");
    static inline const QString kPhone = QStringLiteral("phone");
    static inline const QString kSex = QStringLiteral("sex");
    static inline const QString kRealname = QStringLiteral("realname");
    static inline const QString kTaobaoAu = QStringLiteral("taobao_au");
    static inline const QString kMoney = QStringLiteral("money");
    static inline const QString kLoginname = QStringLiteral("loginname");
    static inline const QString kCheckNum = QStringLiteral("checkNum");
    static inline const QString kZfbAu = QStringLiteral("zfb_au");
    static inline const QString kGrowth = QStringLiteral("growth");
    static inline const QString kIntegral = QStringLiteral("integral");
    static inline const QString kQq = QStringLiteral("qq");
    static inline const QString kEmail = QStringLiteral("email");
    static inline const QString kQqAu = QStringLiteral("qq_au");
    static inline const QString kSinaAu = QStringLiteral("sina_au");
    static inline const QString kReturnmoney = QStringLiteral("returnmoney");
    // The profile's "commission".
    static inline const QString kFcommission = QStringLiteral("fcommission");
    static inline const QString kTid = QStringLiteral("tid");
    static inline const QString kThreeNickname = QStringLiteral("three_nickname");
    static inline const QString kLikeCount = QStringLiteral("like_count");
    static inline const QString kAddress = QStringLiteral("address");
    static inline const QString kProvince = QStringLiteral("Province");
    static inline const QString kCity = QStringLiteral("City");
    static inline const QString kDistrict = QStringLiteral("District");
    // Built from the profile by the share screens.
    static inline const QString kShareWord = QStringLiteral("ShareWord");
    static inline const QString kShareImg = QStringLiteral("ShareImg");

    // Set by every refresh, removed with the profile: the cache then holds what the service has.
    static inline const QString kLoaded = QStringLiteral("profileLoaded");

    // Posted after a local change; "isPhone" = "1" in its user info after a phone binding.
    static inline const QString kEditProfile = QStringLiteral("EditProfile");
    static inline const QString kIsPhone = QStringLiteral("isPhone");

    // The "我的" tab's 24 keys, in the order it stores them.
    static QStringList fullRefreshKeys();
    // The profile screen's 20: all of the tab's but "returnmoney", "fcommission", "tid", "like_count".
    static QStringList shortRefreshKeys();

    static void fullRefresh(const ProfileModel& model);
    static void shortRefresh(const ProfileModel& model);

    // The stored text; a null text when the key is not stored.
    static QString value(const QString& key);
    // Whether a refresh has filled the cache since it was last cleared: only then does a key that is
    // not stored mean that the service holds nothing for it.
    static bool isLoaded();

    // The local changes, each stored, then announced.
    static void storeNickname(const QString& nickname);
    static void storeEmail(const QString& email);
    static void storePhone(const QString& phone);
    static void storeAlipay(const QString& realname, const QString& account);
    // A name chosen in the area picker ("Province", "City"), stored without an announcement.
    static void storeAreaName(const QString& key, const QString& name);
    // The chosen area's names; "address" joins them without separators.
    static void storeArea(const QString& province, const QString& city, const QString& district);

    // The values that change only on the device until the profile update has gone through (the
    // name and the area), a null text for a key not stored.
    using Snapshot = QMap<QString, QString>;
    static Snapshot localEdits();
    // Puts them back, as they were, after the service refused them.
    static void restore(const Snapshot& snapshot);

    // Removes every key of the profile and what was built from it, so that the next user of the
    // device never sees them.
    static void clear();

private:
    static void refresh(const ProfileModel& model, const QStringList& keys);
    static void store(const QString& key, const QString& value);
    static void announce(bool phone = false);
};
