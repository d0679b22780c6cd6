#include "sandbox/goods/GoodsRecords.h"

#include "sandbox/core/SandboxContext.h"
#include "sandbox/goods/GoodsCouponPage.h"
#include "sandbox/goods/GoodsPictures.h"
#include "sandbox/goods/SampleGood.h"

#include <QDateTime>
#include <QTimeZone>

namespace GoodsRecords {

namespace {
// The keys of a client model, in its declaration order.
QStringList keys(const char* names)
{
    return QString::fromLatin1(names).split(u' ', Qt::SkipEmptyParts);
}

const QStringList& rebatesKeys()
{
    static const QStringList list = keys(
        "id goods_sales shop_id shop_type goods_title returnbili djs_time kelm_id open_iid yhq_price "
        "goods_cost_price goods_img start_time returnfb dp_id goods_price end_time commission goods_type "
        "is_mylike cate_id highcommission_wap_url jd_url fcommission");
    return list;
}

const QStringList& couponKeys()
{
    static const QStringList list =
        keys("orgPrice disPrice userCount persent state id kelm_id goods_title yhq_sum zhe goods_cost_price "
             "start_time goods_img yhq_n fbili yhq_span jindu goods_price commission yhq_url fcommission "
             "yhq_price goods_sales type shop shop_id yhq");
    return list;
}

const QStringList& detailKeys()
{
    static const QStringList list = keys(
        "payPrice orgPrice rebate solds area images coupons id goods_sales goods_title yhq_sum goods_img "
        "goods_cost_price yhq_n yhq_span goods_price yhq fcommission yhq_price kelm_id yhq_url");
    return list;
}

const QStringList& likeKeys()
{
    static const QStringList list = keys(
        "uid id goods_cost_price return_title goods_img goods_price goodsid goods_title kelm_id yhq_price "
        "highcommission_wap_url shop_id jd_url");
    return list;
}

const QStringList& footKeys()
{
    static const QStringList list =
        keys("starttime uid returnbl id kelm_id yhq_price goods_img goods_price goodsid endtime goods_title "
             "goods_shop returnfb highcommission_wap_url jd_url shop_id");
    return list;
}

QJsonObject only(const QJsonObject& record, const QStringList& names)
{
    QJsonObject picked;
    for (const QString& name : names) {
        Q_ASSERT_X(record.contains(name), "GoodsRecords", "every listed key is written");
        picked.insert(name, record.value(name));
    }
    return picked;
}

QString text(qint64 number)
{
    return QString::number(number);
}

QString couponState(const SampleGood& good, qint64 now)
{
    if (good.startsLater(now))
        return QStringLiteral("即将开抢");
    return good.couponPercentTaken >= 100 ? QStringLiteral("已抢光") : QStringLiteral("马上抢");
}

// The start as the grid's overlay shows it, in Beijing time: "今日20:00", "明日10:00", "12月16日 10:00".
QString startText(const SampleGood& good, qint64 now)
{
    if (!good.startsLater(now))
        return {};
    const QTimeZone beijing(8 * 3600);
    const QDateTime start = QDateTime::fromSecsSinceEpoch(good.startTime(now), beijing);
    const qint64 days = QDateTime::fromSecsSinceEpoch(now, beijing).date().daysTo(start.date());
    const QString clock = start.toString(QStringLiteral("HH:mm"));
    if (days == 0)
        return QStringLiteral("今日") + clock;
    if (days == 1)
        return QStringLiteral("明日") + clock;
    return start.toString(QStringLiteral("M月d日 ")) + clock;
}

// "4.6" for a price of 59.90 against 129.00.
QString discountText(const SampleGood& good)
{
    const int tenths = good.priceCents * 100 / good.costPriceCents;
    return QStringLiteral("%1.%2").arg(tenths / 10).arg(tenths % 10);
}

QString pageAddress(const SandboxContext& context, const QString& request)
{
    return context.baseAddress() + request;
}

QString itemPage(const SampleGood& good, const SandboxContext& context)
{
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
    return good.hasCoupon() ? pageAddress(context, QString::fromLatin1(GoodsCouponPage::kRequest) +
                                                       QStringLiteral("&gid=") + good.idText())
                            : QString();
}

QJsonObject identity(const SampleGood& good, const SandboxContext& context)
{
    return {
        {QStringLiteral("id"), good.idText()},
        {QStringLiteral("kelm_id"), good.kelmId},
        {QStringLiteral("open_iid"), good.isJd() ? QString() : good.kelmId},
        {QStringLiteral("goods_title"), good.title},
        {QStringLiteral("goods_img"), context.imageUrl(GoodsPictures::mainName(good))},
        {QStringLiteral("goods_sales"), text(good.sales)},
        {QStringLiteral("solds"), text(good.sales)},
        {QStringLiteral("area"), good.area},
        {QStringLiteral("cate_id"), good.cid},
        {QStringLiteral("goods_type"), QStringLiteral("1")},
        {QStringLiteral("is_mylike"), 0},
        {QStringLiteral("shop_id"), good.shopId},
        {QStringLiteral("type"), good.shopId},
        {QStringLiteral("shop_type"), good.marketName()},
        {QStringLiteral("shop"), good.shopName},
        {QStringLiteral("goods_shop"), good.shopName},
        {QStringLiteral("dp_id"), text(good.shopNumber)},
        {QStringLiteral("highcommission_wap_url"), itemPage(good, context)},
        {QStringLiteral("jd_url"), jdPage(good, context)},
    };
}

QJsonObject prices(const SampleGood& good)
{
    const QString pay = SampleGood::money(good.payCents());
    return {
        {QStringLiteral("goods_price"), SampleGood::money(good.priceCents)},
        {QStringLiteral("goods_cost_price"), SampleGood::money(good.costPriceCents)},
        {QStringLiteral("orgPrice"), SampleGood::money(good.costPriceCents)},
        {QStringLiteral("disPrice"), pay},
        {QStringLiteral("payPrice"), pay},
        {QStringLiteral("zhe"), discountText(good)},
    };
}

QJsonObject coupon(const SampleGood& good, const SandboxContext& context, qint64 now)
{
    const int taken = good.couponTotal * good.couponPercentTaken / 100;
    return {
        {QStringLiteral("yhq"), good.hasCoupon() ? QStringLiteral("1") : QStringLiteral("0")},
        {QStringLiteral("yhq_price"), good.couponPrice},
        {QStringLiteral("yhq_span"), good.couponSpan},
        {QStringLiteral("coupons"), good.couponSpan},
        {QStringLiteral("yhq_url"), couponPage(good, context)},
        {QStringLiteral("yhq_sum"), text(good.couponTotal)},
        {QStringLiteral("yhq_n"), text(taken)},
        {QStringLiteral("userCount"), text(taken)},
        {QStringLiteral("jindu"), text(good.couponPercentTaken)},
        {QStringLiteral("persent"), text(good.couponPercentTaken)},
        {QStringLiteral("state"), couponState(good, now)},
    };
}

// The user's rebate is the share of the platform's commission that the service passes on: half.
QJsonObject rebate(const SampleGood& good)
{
    const QString amount = SampleGood::money(good.rebateCents());
    const QString rate = SampleGood::money(good.rebateRateTenths * 10);
    return {
        {QStringLiteral("fcommission"), amount},
        {QStringLiteral("returnfb"), amount},
        {QStringLiteral("rebate"), amount},
        {QStringLiteral("commission"), SampleGood::money(good.rebateCents() * 2)},
        {QStringLiteral("returnbili"), rate},
        {QStringLiteral("fbili"), rate},
        {QStringLiteral("returnbl"), good.rebateRateTenths / 10.0},
        {QStringLiteral("return_title"), QStringLiteral("约返%1元").arg(amount)},
    };
}

QJsonObject times(const SampleGood& good, qint64 now)
{
    return {
        {QStringLiteral("start_time"), text(good.startTime(now))},
        {QStringLiteral("end_time"), text(good.endTime(now))},
        {QStringLiteral("djs_time"), startText(good, now)},
    };
}

void merge(QJsonObject& into, const QJsonObject& part)
{
    for (auto it = part.constBegin(); it != part.constEnd(); ++it)
        into.insert(it.key(), it.value());
}

QJsonObject withUser(const SampleGood& good, const SandboxContext& context, qint64 now, qint64 uid)
{
    QJsonObject record = full(good, context, now);
    record.insert(QStringLiteral("uid"), text(uid));
    record.insert(QStringLiteral("goodsid"), good.idText());
    return record;
}
} // namespace

QJsonObject full(const SampleGood& good, const SandboxContext& context, qint64 now)
{
    QJsonObject record = identity(good, context);
    for (const QJsonObject& part : {prices(good), coupon(good, context, now), rebate(good), times(good, now)})
        merge(record, part);
    return record;
}

QJsonObject forRebatesList(const SampleGood& good, const SandboxContext& context, qint64 now)
{
    return only(full(good, context, now), rebatesKeys());
}

QJsonObject forCouponList(const SampleGood& good, const SandboxContext& context, qint64 now)
{
    return only(full(good, context, now), couponKeys());
}

QJsonObject forDetail(const SampleGood& good, const SandboxContext& context, qint64 now)
{
    QJsonObject record = full(good, context, now);
    QJsonArray images;
    for (const QString& name : GoodsPictures::names(good))
        images.append(context.imageUrl(name));
    record.insert(QStringLiteral("images"), images);
    return only(record, detailKeys());
}

QJsonObject forLikeList(const SampleGood& good, const SandboxContext& context, qint64 now, qint64 uid)
{
    return only(withUser(good, context, now, uid), likeKeys());
}

QJsonObject forFootPrint(const SampleGood& good, const SandboxContext& context, qint64 now, qint64 uid,
                         const QString& firstSeen, const QString& lastSeen)
{
    QJsonObject record = withUser(good, context, now, uid);
    record.insert(QStringLiteral("starttime"), firstSeen);
    record.insert(QStringLiteral("endtime"), lastSeen);
    return only(record, footKeys());
}

QJsonArray list(const QList<const SampleGood*>& goods, const Writer& write)
{
    QJsonArray records;
    for (const SampleGood* good : goods)
        records.append(write(*good));
    return records;
}

} // namespace GoodsRecords
