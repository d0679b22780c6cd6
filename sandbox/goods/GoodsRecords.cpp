/*
 * Turns a SampleGood into the JSON objects carried in the service's replies. One table maps every
 * key to a function of a Source: the good, the sandbox context, the moment, and for a user's lists
 * the uid and viewing times. A second table holds the keys only some rows carry. Each list entry
 * point builds its field list once, by looking up, in both tables, the keys of a space-separated
 * string in the client model's order. writeRow then calls every field's function to fill one
 * object. full() writes the whole main table instead, and list() applies any such writer to a list
 * of goods.
 */
#include "sandbox/goods/GoodsRecords.h"

#include "sandbox/core/BeijingTime.h"
#include "sandbox/core/SandboxContext.h"
#include "sandbox/goods/GoodsCouponPage.h"
#include "sandbox/goods/GoodsPictures.h"
#include "sandbox/goods/SampleGood.h"

#include <QDateTime>
#include <QHash>

namespace GoodsRecords {

namespace {
// The keys of a client model, in its declaration order.
QStringList keys(const char* names)
{
    // SkipEmptyParts drops empty pieces, so a doubled or trailing blank in the joined literals
    // adds no empty key.
    return QString::fromLatin1(names).split(u' ', Qt::SkipEmptyParts);
}

const QStringList& rebatesKeys()
{
    // As a function-local static, the list is split once, on the first call, and C++ makes that
    // first initialization thread-safe.
    static const QStringList list = keys(
        "id goods_sales shop_id shop_type goods_title returnbili djs_time kelm_id open_iid yhq_price "
        "goods_cost_price goods_img start_time returnfb dp_id goods_price end_time commission goods_type "
        "is_mylike cate_id highcommission_wap_url jd_url fcommission");
    return list;
}

const QStringList& couponKeys()
{
    // Several of these keys hold the same value under another name: orgPrice equals
    // goods_cost_price, userCount equals yhq_n, and persent equals jindu.
    static const QStringList list =
        keys("orgPrice disPrice userCount persent state id kelm_id goods_title yhq_sum zhe goods_cost_price "
             "start_time goods_img yhq_n fbili yhq_span jindu goods_price commission yhq_url fcommission "
             "yhq_price goods_sales type shop shop_id yhq");
    return list;
}

const QStringList& detailKeys()
{
    // "images" is not in goodFields but in extraFields, which is why fieldsOf searches both
    // tables.
    static const QStringList list = keys(
        "payPrice orgPrice rebate solds area images coupons id goods_sales goods_title yhq_sum goods_img "
        "goods_cost_price yhq_n yhq_span goods_price yhq fcommission yhq_price kelm_id yhq_url");
    return list;
}

const QStringList& likeKeys()
{
    // "uid" and "goodsid" come from extraFields; uid is the Source's uid, which forLikeList fills
    // from its caller.
    static const QStringList list = keys(
        "uid id goods_cost_price return_title goods_img goods_price goodsid goods_title kelm_id yhq_price "
        "highcommission_wap_url shop_id jd_url");
    return list;
}

const QStringList& footKeys()
{
    // "starttime" and "endtime" are the caller's firstSeen and lastSeen texts, not the good's
    // start_time and end_time.
    static const QStringList list =
        keys("starttime uid returnbl id kelm_id yhq_price goods_img goods_price goodsid endtime goods_title "
             "goods_shop returnfb highcommission_wap_url jd_url shop_id");
    return list;
}

QString text(qint64 number)
{
    return QString::number(number);
}

QString couponState(const SampleGood& good, qint64 now)
{
    // The start is tested first, so a coupon that has not begun reads "即将开抢" even when
    // couponPercentTaken is already 100. After the start, 100 or more gives "已抢光", and anything
    // less gives "马上抢".
    if (good.startsLater(now))
        return QStringLiteral("即将开抢");
    return good.couponPercentTaken >= 100 ? QStringLiteral("已抢光") : QStringLiteral("马上抢");
}

// The start as the grid's overlay shows it, in Beijing time: "今日20:00", "明日10:00", "12月16日 10:00".
QString startText(const SampleGood& good, qint64 now)
{
    // Once the good has started, the text is empty and the overlay shows nothing.
    if (!good.startsLater(now))
        return {};
    const QDateTime start = BeijingTime::at(good.startTime(now));
    // Days are counted between calendar dates in Beijing time, not in 24-hour spans. At 23:30, a
    // start at 00:10 the next day counts as 1 and gives "明日00:10".
    const qint64 days = BeijingTime::at(now).date().daysTo(start.date());
    const QString clock = start.toString(QStringLiteral("HH:mm"));
    if (days == 0)
        return QStringLiteral("今日") + clock;
    if (days == 1)
        return QStringLiteral("明日") + clock;
    // Any other day count falls to the month-and-day form.
    return start.toString(QStringLiteral("M月d日 ")) + clock;
}

// "4.6" for a price of 59.90 against 129.00.
QString discountText(const SampleGood& good)
{
    // Integer cents give the price in tenths of the full price, truncated: 5990 * 100 / 12900 =
    // 46, split into 4 and 6.
    const int tenths = good.priceCents * 100 / good.costPriceCents;
    return QStringLiteral("%1.%2").arg(tenths / 10).arg(tenths % 10);
}

QString pageAddress(const SandboxContext& context, const QString& request)
{
    // The request text is appended to the base address as it is, with no separator added.
    return context.baseAddress() + request;
}

QString itemPage(const SampleGood& good, const SandboxContext& context)
{
    // isJd() picks exactly one of itemPage and jdPage to carry an address; the other is empty for
    // the same good.
    return good.isJd()
               ? QString()
               : pageAddress(context, QStringLiteral("mod=wap&act=taobao&ctrl=item&id=") + good.kelmId);
}

QString jdPage(const SampleGood& good, const SandboxContext& context)
{
    return good.isJd() ? pageAddress(context, QStringLiteral("mod=wap&act=jd&ctrl=item&id=") + good.kelmId)
                       : QString();
}

QString couponPage(const SampleGood& good, const SandboxContext& context)
{
    // The coupon page reads "gid" back through GoodsCatalogue::byId, so idText must be the form
    // byId accepts. Goods without a coupon get an empty address.
    return good.hasCoupon() ? pageAddress(context, QString::fromLatin1(GoodsCouponPage::kRequest) +
                                                       QStringLiteral("&gid=") + good.idText())
                            : QString();
}

// What a value is written from: the good, the sandbox, the moment, and for a user's lists the user
// and the times the user looked at the good.
struct Source
{
    // The references bind to the caller's objects; each Source is built for one writeRow call
    // only.
    const SampleGood& good;
    const SandboxContext& context;
    qint64 now;
    // Rows that belong to no user keep uid at zero and both viewing times empty.
    qint64 uid = 0;
    QString firstSeen;
    QString lastSeen;
};

using Value = QJsonValue (*)(const Source&);
using Field = QPair<QString, Value>;

QString rebateAmount(const SampleGood& good)
{
    return SampleGood::money(good.rebateCents());
}

QString rebateRate(const SampleGood& good)
{
    // money() takes hundredths, so tenths are scaled by ten: 125 tenths become 1250 hundredths.
    return SampleGood::money(good.rebateRateTenths * 10);
}

QString payPrice(const SampleGood& good)
{
    return SampleGood::money(good.payCents());
}

QString couponTaken(const SampleGood& good)
{
    // This truncates the same way as the coupon page's stock bar, so the lists and that page show
    // the same count.
    return text(good.couponTotal * good.couponPercentTaken / 100);
}

// Every value of a good, by key. The user's rebate is the share of the platform's commission that
// the service passes on: half.
const QList<Field>& goodFields()
{
    // Some values appear under several client names, such as goods_sales and solds, or
    // fcommission, returnfb and rebate. commission is written as twice the rebate amount. returnbl
    // is the one real number: the rate in tenths, divided by ten. is_mylike is always the integer
    // 0.
    static const QList<Field> fields{
        {QStringLiteral("id"), [](const Source& s) -> QJsonValue { return s.good.idText(); }},
        {QStringLiteral("kelm_id"), [](const Source& s) -> QJsonValue { return s.good.kelmId; }},
        {QStringLiteral("open_iid"),
         [](const Source& s) -> QJsonValue { return s.good.isJd() ? QString() : s.good.kelmId; }},
        {QStringLiteral("goods_title"), [](const Source& s) -> QJsonValue { return s.good.title; }},
        {QStringLiteral("goods_img"),
         [](const Source& s) -> QJsonValue { return s.context.imageUrl(GoodsPictures::mainName(s.good)); }},
        {QStringLiteral("goods_sales"), [](const Source& s) -> QJsonValue { return text(s.good.sales); }},
        {QStringLiteral("solds"), [](const Source& s) -> QJsonValue { return text(s.good.sales); }},
        {QStringLiteral("area"), [](const Source& s) -> QJsonValue { return s.good.area; }},
        {QStringLiteral("cate_id"), [](const Source& s) -> QJsonValue { return s.good.cid; }},
        {QStringLiteral("goods_type"), [](const Source&) -> QJsonValue { return QStringLiteral("1"); }},
        {QStringLiteral("is_mylike"), [](const Source&) -> QJsonValue { return 0; }},
        {QStringLiteral("shop_id"), [](const Source& s) -> QJsonValue { return s.good.shopId; }},
        {QStringLiteral("type"), [](const Source& s) -> QJsonValue { return s.good.shopId; }},
        {QStringLiteral("shop_type"), [](const Source& s) -> QJsonValue { return s.good.marketName(); }},
        {QStringLiteral("shop"), [](const Source& s) -> QJsonValue { return s.good.shopName; }},
        {QStringLiteral("goods_shop"), [](const Source& s) -> QJsonValue { return s.good.shopName; }},
        {QStringLiteral("dp_id"), [](const Source& s) -> QJsonValue { return text(s.good.shopNumber); }},
        {QStringLiteral("highcommission_wap_url"),
         [](const Source& s) -> QJsonValue { return itemPage(s.good, s.context); }},
        {QStringLiteral("jd_url"), [](const Source& s) -> QJsonValue { return jdPage(s.good, s.context); }},
        {QStringLiteral("goods_price"),
         [](const Source& s) -> QJsonValue { return SampleGood::money(s.good.priceCents); }},
        {QStringLiteral("goods_cost_price"),
         [](const Source& s) -> QJsonValue { return SampleGood::money(s.good.costPriceCents); }},
        {QStringLiteral("orgPrice"),
         [](const Source& s) -> QJsonValue { return SampleGood::money(s.good.costPriceCents); }},
        {QStringLiteral("disPrice"), [](const Source& s) -> QJsonValue { return payPrice(s.good); }},
        {QStringLiteral("payPrice"), [](const Source& s) -> QJsonValue { return payPrice(s.good); }},
        {QStringLiteral("zhe"), [](const Source& s) -> QJsonValue { return discountText(s.good); }},
        {QStringLiteral("yhq"),
         [](const Source& s) -> QJsonValue {
             // The flag is written as the text "1" or "0", like the other values, not as a JSON
             // boolean.
             return s.good.hasCoupon() ? QStringLiteral("1") : QStringLiteral("0");
         }},
        {QStringLiteral("yhq_price"), [](const Source& s) -> QJsonValue { return s.good.couponPrice; }},
        {QStringLiteral("yhq_span"), [](const Source& s) -> QJsonValue { return s.good.couponSpan; }},
        {QStringLiteral("coupons"), [](const Source& s) -> QJsonValue { return s.good.couponSpan; }},
        {QStringLiteral("yhq_url"),
         [](const Source& s) -> QJsonValue { return couponPage(s.good, s.context); }},
        {QStringLiteral("yhq_sum"), [](const Source& s) -> QJsonValue { return text(s.good.couponTotal); }},
        {QStringLiteral("yhq_n"), [](const Source& s) -> QJsonValue { return couponTaken(s.good); }},
        {QStringLiteral("userCount"), [](const Source& s) -> QJsonValue { return couponTaken(s.good); }},
        {QStringLiteral("jindu"),
         [](const Source& s) -> QJsonValue { return text(s.good.couponPercentTaken); }},
        {QStringLiteral("persent"),
         [](const Source& s) -> QJsonValue { return text(s.good.couponPercentTaken); }},
        {QStringLiteral("state"), [](const Source& s) -> QJsonValue { return couponState(s.good, s.now); }},
        {QStringLiteral("fcommission"), [](const Source& s) -> QJsonValue { return rebateAmount(s.good); }},
        {QStringLiteral("returnfb"), [](const Source& s) -> QJsonValue { return rebateAmount(s.good); }},
        {QStringLiteral("rebate"), [](const Source& s) -> QJsonValue { return rebateAmount(s.good); }},
        {QStringLiteral("commission"),
         [](const Source& s) -> QJsonValue { return SampleGood::money(s.good.rebateCents() * 2); }},
        {QStringLiteral("returnbili"), [](const Source& s) -> QJsonValue { return rebateRate(s.good); }},
        {QStringLiteral("fbili"), [](const Source& s) -> QJsonValue { return rebateRate(s.good); }},
        {QStringLiteral("returnbl"),
         [](const Source& s) -> QJsonValue { return s.good.rebateRateTenths / 10.0; }},
        {QStringLiteral("return_title"),
         [](const Source& s) -> QJsonValue { return QStringLiteral("约返%1元").arg(rebateAmount(s.good)); }},
        {QStringLiteral("start_time"),
         [](const Source& s) -> QJsonValue { return text(s.good.startTime(s.now)); }},
        {QStringLiteral("end_time"),
         [](const Source& s) -> QJsonValue { return text(s.good.endTime(s.now)); }},
        {QStringLiteral("djs_time"), [](const Source& s) -> QJsonValue { return startText(s.good, s.now); }},
    };
    return fields;
}

// Values that only some rows carry: the user's, and the detail's pictures.
const QList<Field>& extraFields()
{
    static const QList<Field> fields{
        {QStringLiteral("uid"), [](const Source& s) -> QJsonValue { return text(s.uid); }},
        {QStringLiteral("goodsid"), [](const Source& s) -> QJsonValue { return s.good.idText(); }},
        {QStringLiteral("starttime"), [](const Source& s) -> QJsonValue { return s.firstSeen; }},
        {QStringLiteral("endtime"), [](const Source& s) -> QJsonValue { return s.lastSeen; }},
        {QStringLiteral("images"),
         [](const Source& s) -> QJsonValue {
             // The URLs follow the order of names(): the main picture, then detail pictures 1
             // through detailPictures.
             QJsonArray images;
             for (const QString& name : GoodsPictures::names(s.good))
                 images.append(s.context.imageUrl(name));
             return images;
         }},
    };
    return fields;
}

// The fields of a list, in its keys' order, looked up once.
QList<Field> fieldsOf(const QStringList& keys)
{
    QHash<QString, Value> byKey;
    // extraFields is read second, so it would replace a goodFields entry with the same key. None
    // of its keys occur in goodFields, so nothing is shadowed.
    for (const QList<Field>* table : {&goodFields(), &extraFields()}) {
        for (const Field& field : *table)
            byKey.insert(field.first, field.second);
    }
    QList<Field> fields;
    for (const QString& key : keys) {
        // A key missing from both tables stops a debug build here.
        Q_ASSERT_X(byKey.contains(key), "GoodsRecords", "every listed key has a value");
        fields.append({key, byKey.value(key)});
    }
    return fields;
}

// Writes only the row's own values: a list row never pays for the keys it does not carry.
QJsonObject writeRow(const QList<Field>& fields, const Source& source)
{
    QJsonObject row;
    // Each value is computed as the row is written, so a row pays only for its own keys.
    for (const Field& field : fields)
        row.insert(field.first, field.second(source));
    return row;
}
} // namespace

QJsonObject full(const SampleGood& good, const SandboxContext& context, qint64 now)
{
    // Only goodFields is written, so uid, goodsid, the seen times and images are absent.
    return writeRow(goodFields(), {good, context, now, 0, {}, {}});
}

QJsonObject forRebatesList(const SampleGood& good, const SandboxContext& context, qint64 now)
{
    // Being static, the field list is built for the first row of this list and reused for every
    // later row.
    static const QList<Field> fields = fieldsOf(rebatesKeys());
    return writeRow(fields, {good, context, now, 0, {}, {}});
}

QJsonObject forCouponList(const SampleGood& good, const SandboxContext& context, qint64 now)
{
    static const QList<Field> fields = fieldsOf(couponKeys());
    return writeRow(fields, {good, context, now, 0, {}, {}});
}

QJsonObject forDetail(const SampleGood& good, const SandboxContext& context, qint64 now)
{
    static const QList<Field> fields = fieldsOf(detailKeys());
    return writeRow(fields, {good, context, now, 0, {}, {}});
}

QJsonObject forLikeList(const SampleGood& good, const SandboxContext& context, qint64 now, qint64 uid)
{
    static const QList<Field> fields = fieldsOf(likeKeys());
    // The uid is the caller's and is written as text under "uid".
    return writeRow(fields, {good, context, now, uid, {}, {}});
}

QJsonObject forFootPrint(const SampleGood& good, const SandboxContext& context, qint64 now, qint64 uid,
                         const QString& firstSeen, const QString& lastSeen)
{
    static const QList<Field> fields = fieldsOf(footKeys());
    // The two viewing times are passed through untouched into "starttime" and "endtime".
    return writeRow(fields, {good, context, now, uid, firstSeen, lastSeen});
}

QJsonArray list(const QList<const SampleGood*>& goods, const Writer& write)
{
    // One record per pointer, in the same order; every pointer is dereferenced, so each must point
    // at a good. An empty list gives an empty array.
    QJsonArray records;
    for (const SampleGood* good : goods)
        records.append(write(*good));
    return records;
}

} // namespace GoodsRecords
