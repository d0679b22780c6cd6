#include "service/SigningLog.h"

#include <QList>
#include <algorithm>

namespace {
struct Key
{
    QString name;
    // Whether the log may show its value.
    bool open;
};

// Every field the app signs, the longest names first, so that the first name a piece starts with is
// its own ("phone…" is not "p" followed by "hone…"). Only the fields marked open show their values;
// a field missing here is not even named.
const QList<Key>& keys()
{
    static const QList<Key> table = [] {
        QList<Key> all;
        for (const char* name :
             {"time",   "time_",       "p",         "page_no", "page_size", "num",       "sort",
              "type",   "Type",        "o_type",    "statu",   "t",         "cid",       "cate_id",
              "gid",    "goodsid",     "dp_id",     "dp_type", "is_tmall",  "mall_item", "price1",
              "price2", "start_price", "end_price", "check"})
            all.append({QString::fromLatin1(name), true});
        for (const char* name : {"token",
                                 "username",
                                 "pwd",
                                 "phone",
                                 "email",
                                 "captch",
                                 "content",
                                 "nickname",
                                 "realname",
                                 "zfb_au",
                                 "address",
                                 "img",
                                 "oid",
                                 "tid",
                                 "keyword",
                                 "id",
                                 "openid",
                                 "taobaoid",
                                 "weixinid",
                                 "user_nick_name_taobao",
                                 "weixin_screen_name",
                                 "figureurl_qq_2",
                                 "taobao_avatar_hd",
                                 "weixin_avatar_hd",
                                 "user_address"})
            all.append({QString::fromLatin1(name), false});
        std::stable_sort(all.begin(), all.end(),
                         [](const Key& a, const Key& b) { return a.name.size() > b.name.size(); });
        return all;
    }();
    return table;
}

// Numbers, times and flags only: a value that could be anything else is not shown, whatever its key.
bool isPlain(QStringView value)
{
    constexpr qsizetype kLongest = 20;
    if (value == u"true" || value == u"false")
        return true;
    return value.size() <= kLongest && std::all_of(value.begin(), value.end(), [](QChar c) {
               return (c >= u'0' && c <= u'9') || c == u'.' || c == u':' || c == u'-';
           });
}

const Key* keyOf(const QString& piece)
{
    for (const Key& key : keys())
        if (piece.startsWith(key.name))
            return &key;
    return nullptr;
}
} // namespace

namespace SigningLog {

QString describe(const QStringList& pieces)
{
    QString text;
    for (const QString& piece : pieces) {
        if (!text.isEmpty())
            text += QLatin1String(", ");
        const Key* key = keyOf(piece);
        if (!key) {
            text += QLatin1String("***");
            continue;
        }
        text += key->name;
        const QStringView value = QStringView(piece).mid(key->name.size());
        if (key->open && isPlain(value)) {
            text += u'=';
            text += value;
        }
    }
    return text;
}

QString shownValue(const QString& key, const QString& value)
{
    const auto known =
        std::find_if(keys().cbegin(), keys().cend(), [&](const Key& k) { return k.name == key; });
    return known != keys().cend() && known->open && isPlain(value) ? value : QStringLiteral("***");
}

} // namespace SigningLog
