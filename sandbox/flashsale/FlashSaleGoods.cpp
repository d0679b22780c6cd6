/*
 * Builds the goods list of one flash-sale slot. slotGoods picks kGoodsPerSlot marketplace goods
 * from the shared catalogue at positions derived from the slot's start, and page cuts that list
 * with GoodsCatalogue::page. record turns each good into a JSON object. It starts from
 * GoodsRecords::full and adds a flash price at kFlashPercent of the usual price, plus a stock and
 * a sales count computed from the good's id and the time into the slot. Nothing is stored: the
 * same slot, good and time always give the same numbers.
 */
#include "sandbox/flashsale/FlashSaleGoods.h"

#include "sandbox/core/BeijingTime.h"
#include "sandbox/core/SandboxContext.h"
#include "sandbox/goods/GoodsCatalogue.h"
#include "sandbox/goods/GoodsRecords.h"

namespace FlashSaleGoods {

namespace {
// The flash price is this share of the usual price, in per cent.
constexpr int kFlashPercent = 60;

QList<const SampleGood*> slotGoods(const FlashSaleSlot& slot)
{
    // JD goods have no item page in the trade SDK: the flash sale sells marketplace goods only.
    QList<const SampleGood*> sellable;
    for (const SampleGood& good : GoodsCatalogue::shared().goods()) {
        if (!good.isJd())
            sellable.append(&good);
    }
    QList<const SampleGood*> picked;
    // For a slot starting at 36000 s, first is 600 * 7 = 4200, and good i sits at (4200 + 11 i)
    // modulo the number of sellable goods. When fewer than 45 goods are sellable, some goods
    // appear more than once in the slot.
    const qint64 first = (slot.start / 60) * 7;
    // With no sellable goods the slot is empty, so the modulo never runs on a zero size.
    for (int i = 0; i < kGoodsPerSlot && !sellable.isEmpty(); ++i)
        picked.append(sellable.at(static_cast<int>((first + i * 11) % sellable.size())));
    return picked;
}

int stockOf(const SampleGood& good)
{
    // Stock is 50 to 199. Multiplication binds before %, so id 10001 gives 50 + 130013 % 150 = 50
    // + 113 = 163.
    return 50 + good.id * 13 % 150;
}

// Sold so far: a running slot sells each good at its own pace, every fifth good faster than its
// stock, so that it is gone within a quarter of the slot.
int soldOf(const SampleGood& good, const FlashSaleSlot& slot, qint64 now)
{
    if (slot.state != FlashSaleSlot::State::Running)
        return 0;
    // The fraction of the slot gone, 0 at the start and 1 at the end. The qMax keeps a zero-length
    // slot from dividing by zero.
    const double elapsed = double(now - slot.start) / double(qMax<qint64>(1, slot.end - slot.start));
    // Ids divisible by 5 run at pace 4.0, so 0.1 + 4 * elapsed reaches 1 at elapsed 0.225 and the
    // good is sold out. Other ids run at 0.3 to 0.9. For example, 10001 % 7 = 5 gives pace 0.8,
    // which sells int(163 * 0.9) = 146 at the end of the slot.
    const double pace = good.id % 5 == 0 ? 4.0 : 0.3 + (good.id % 7) / 10.0;
    const int stock = stockOf(good);
    return qMin(stock, int(stock * qMin(1.0, 0.1 + elapsed * pace)));
}

QString stateOf(const FlashSaleSlot& slot, int sold, int stock)
{
    // A coming slot reads as not started whatever the counts. Otherwise the good shows sold out
    // once sold reaches stock.
    if (slot.state == FlashSaleSlot::State::Coming)
        return QStringLiteral("未开始");
    return sold >= stock ? QStringLiteral("已抢完") : QStringLiteral("马上抢");
}
} // namespace

QJsonArray page(const FlashSaleSlot& slot, int p, int num, const SandboxContext& context, qint64 now)
{
    // A num below 1 becomes a page of one good. A p below 1 is treated as page 1 by
    // GoodsCatalogue::page.
    const QList<const SampleGood*> goods = GoodsCatalogue::page(slotGoods(slot), p, qMax(1, num));
    QJsonArray records;
    for (const SampleGood* good : goods)
        records.append(record(*good, slot, context, now));
    return records;
}

QJsonObject record(const SampleGood& good, const FlashSaleSlot& slot, const SandboxContext& context,
                   qint64 now)
{
    QJsonObject base = GoodsRecords::full(good, context, now);
    const int stock = stockOf(good);
    const int sold = soldOf(good, slot, now);
    // Stock is never below 50, so there is no division by zero. The percentage rounds down: 146 of
    // 163 gives 89.
    const int percent = sold * 100 / stock;
    // Prices are integer cents. A 9990-cent price gives 5994 flash cents. The coupon is then taken
    // off the flash price, with a floor of one cent.
    const int flashCents = good.priceCents * kFlashPercent / 100;
    const int afterCoupon = qMax(1, flashCents - good.couponCents);
    const QString start = QString::number(slot.start);
    const bool coming = slot.state == FlashSaleSlot::State::Coming;
    // fcommission is afterCoupon * rebateRateTenths / 1000, so 5000 cents at 120 gives 600 cents.
    // "stock" and "count" carry the same number.
    QJsonObject record{
        {QStringLiteral("id"), good.idText()},
        {QStringLiteral("gid"), good.idText()},
        {QStringLiteral("uid"), QStringLiteral("0")},
        {QStringLiteral("kelm_id"), good.kelmId},
        {QStringLiteral("goods_title"), good.title},
        {QStringLiteral("goods_img"), base.value(QStringLiteral("goods_img"))},
        {QStringLiteral("highcommission_wap_url"), base.value(QStringLiteral("highcommission_wap_url"))},
        {QStringLiteral("goods_type"), QStringLiteral("1")},
        {QStringLiteral("goods_price"), SampleGood::money(flashCents)},
        {QStringLiteral("goods_cost_price"), SampleGood::money(good.costPriceCents)},
        {QStringLiteral("yhq_price"), good.couponPrice},
        {QStringLiteral("qh_money"), SampleGood::money(afterCoupon)},
        {QStringLiteral("fcommission"), SampleGood::money(afterCoupon * good.rebateRateTenths / 1000)},
        {QStringLiteral("fcommissionshow"), QStringLiteral("再返")},
        {QStringLiteral("stock"), QString::number(stock)},
        {QStringLiteral("count"), QString::number(stock)},
        {QStringLiteral("goods_sales"), QString::number(sold)},
        {QStringLiteral("soldCount"), sold},
        {QStringLiteral("soldPersent"), QStringLiteral("%1%").arg(percent)},
        {QStringLiteral("jindu"), QString::number(percent)},
        {QStringLiteral("state"), !coming},
        {QStringLiteral("isRemind"), false},
        {QStringLiteral("start_time"), start},
        {QStringLiteral("end_time"), QString::number(slot.end)},
        {QStringLiteral("beginDate"), BeijingTime::text(slot.start, QStringLiteral("yyyy-MM-dd HH:mm"))},
        {QStringLiteral("str"), stateOf(slot, sold, stock)},
    };
    // Only a coming slot gets "str2" and "tixing". "tixing" is derived from the id alone and runs
    // from 0 to 299.
    if (coming) {
        record.insert(QStringLiteral("str2"), QStringLiteral("%1 开抢").arg(slot.label));
        record.insert(QStringLiteral("tixing"), QString::number(good.id * 7 % 300));
    }
    return record;
}

} // namespace FlashSaleGoods
