/*
 * Keeps the profile's copy in the user defaults. One table pairs each key with its optional model
 * field, and both refreshes walk it, writing only the keys their lists include. A missing field is
 * stored as an empty QVariant. Every refresh then sets the loaded flag and synchronizes. The
 * single-key writers store, synchronize and post "EditProfile". A snapshot of the locally edited
 * keys lets a refused update be undone. clear removes the profile keys, the share keys and the
 * flag.
 */
#include "account/ProfileCache.h"

#include "account/ProfileModel.h"
#include "platform/foundation/NotificationCenter.h"
#include "platform/foundation/UserDefaults.h"

#include <optional>

namespace {
using Field = std::optional<QString> ProfileModel::*;

// Each cached key with the model field it takes, in the order the tab's refresh stores them.
const QList<std::pair<QString, Field>>& fullRefreshFields()
{
    using C = ProfileCache;
    using M = ProfileModel;
    // The order of this list is the order of fullRefreshKeys and of the writes; it has 24 entries,
    // each key once.
    static const QList<std::pair<QString, Field>> fields{
        {C::kNickname, &M::nickname},
        {C::kHeadImg, &M::head_img},
        {C::kCheckTime, &M::checkTime},
        {C::kVip, &M::vip},
        {C::kPhone, &M::phone},
        {C::kSex, &M::sex},
        {C::kRealname, &M::realname},
        {C::kTaobaoAu, &M::taobao_au},
        {C::kMoney, &M::money},
        {C::kLoginname, &M::loginname},
        {C::kCheckNum, &M::checkNum},
        {C::kZfbAu, &M::zfb_au},
        {C::kGrowth, &M::growth},
        {C::kIntegral, &M::integral},
        {C::kQq, &M::qq},
        {C::kEmail, &M::email},
        {C::kQqAu, &M::qq_au},
        {C::kSinaAu, &M::sina_au},
        {C::kReturnmoney, &M::returnmoney},
        {C::kFcommission, &M::commission},
        {C::kTid, &M::tid},
        {C::kThreeNickname, &M::three_nickname},
        {C::kLikeCount, &M::like_count},
        {C::kAddress, &M::address},
    };
    return fields;
}

UserDefaults& defaults()
{
    return UserDefaults::standardUserDefaults();
}
} // namespace

QStringList ProfileCache::fullRefreshKeys()
{
    QStringList keys;
    for (const auto& [key, field] : fullRefreshFields())
        keys << key;
    return keys;
}

QStringList ProfileCache::shortRefreshKeys()
{
    QStringList keys = fullRefreshKeys();
    // Each key occurs once, so removeOne leaves 24 − 4 = 20.
    for (const QString& tabOnly : {kReturnmoney, kFcommission, kTid, kLikeCount})
        keys.removeOne(tabOnly);
    return keys;
}

void ProfileCache::fullRefresh(const ProfileModel& model)
{
    refresh(model, fullRefreshKeys());
}

void ProfileCache::shortRefresh(const ProfileModel& model)
{
    refresh(model, shortRefreshKeys());
}

void ProfileCache::refresh(const ProfileModel& model, const QStringList& keys)
{
    // Walks the table rather than keys, so writes keep table order and a key outside the table is
    // ignored.
    for (const auto& [key, field] : fullRefreshFields()) {
        if (!keys.contains(key))
            continue;
        const std::optional<QString>& text = model.*field;
        // A field without a value becomes an empty QVariant, which clears the key instead of
        // storing an empty text.
        defaults().setObject(text ? QVariant(*text) : QVariant(), key);
    }
    // Set by the short refresh too, even though it skips four of the tab's keys.
    defaults().setObject(true, kLoaded);
    defaults().synchronize();
}

bool ProfileCache::isLoaded()
{
    return defaults().boolForKey(kLoaded);
}

QString ProfileCache::value(const QString& key)
{
    return defaults().stringForKey(key);
}

void ProfileCache::store(const QString& key, const QString& value)
{
    // Only a null QString is stored as an empty QVariant; an empty but non-null text is stored as
    // text.
    defaults().setObject(value.isNull() ? QVariant() : QVariant(value), key);
}

void ProfileCache::announce(bool phone)
{
    // Saved before posting, so observers that read the defaults see the new values.
    defaults().synchronize();
    QVariantMap userInfo;
    if (phone)
        userInfo.insert(kIsPhone, QStringLiteral("1"));
    NotificationCenter::defaultCenter().postNotificationName(kEditProfile, userInfo);
}

void ProfileCache::storeNickname(const QString& nickname)
{
    store(kNickname, nickname);
    announce();
}

void ProfileCache::storeEmail(const QString& email)
{
    store(kEmail, email);
    announce();
}

void ProfileCache::storePhone(const QString& phone)
{
    store(kPhone, phone);
    announce(true);
}

void ProfileCache::storeAlipay(const QString& realname, const QString& account)
{
    store(kRealname, realname);
    store(kZfbAu, account);
    announce();
}

void ProfileCache::storeAreaName(const QString& key, const QString& name)
{
    store(key, name);
    // Saved without posting "EditProfile", so picking a single area name sends nothing to the
    // service.
    defaults().synchronize();
}

void ProfileCache::storeArea(const QString& province, const QString& city, const QString& district)
{
    store(kProvince, province);
    store(kCity, city);
    store(kDistrict, district);
    // For example, "浙江省", "杭州市" and "西湖区" give "浙江省杭州市西湖区".
    store(kAddress, province + city + district);
    announce();
}

ProfileCache::Snapshot ProfileCache::localEdits()
{
    Snapshot snapshot;
    // Keys that are not stored enter the snapshot as null text, so restore removes them again.
    for (const QString& key : {kNickname, kAddress, kProvince, kCity, kDistrict})
        snapshot.insert(key, value(key));
    return snapshot;
}

void ProfileCache::restore(const Snapshot& snapshot)
{
    for (auto it = snapshot.cbegin(); it != snapshot.cend(); ++it)
        store(it.key(), it.value());
    defaults().synchronize();
}

void ProfileCache::clear()
{
    QStringList keys = fullRefreshKeys();
    // Adds the area names, the share texts and the loaded flag, so isLoaded reads false
    // afterwards.
    keys << kProvince << kCity << kDistrict << kShareWord << kShareImg << kLoaded;
    for (const QString& key : keys)
        defaults().removeObjectForKey(key);
}
