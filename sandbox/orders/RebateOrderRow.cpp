/*
 * Writes one order row for getOrder. The goods fields come first, taken from the good's full
 * record or left blank when the good is unknown, and the order's own fields follow. The stage
 * appears both as its enum number in status and as its text in is_daozhang. The rebate is computed
 * from the paid amount and the good's rate only once the stage fixes it.
 */
#include "sandbox/orders/RebateOrderRow.h"

#include "sandbox/goods/GoodsRecords.h"
#include "sandbox/goods/SampleGood.h"

namespace RebateOrderRow {

namespace {
QString rebateOf(const RebateOrder& order, OrderStages::Stage stage)
{
    if (!order.good || !OrderStages::isRebateFixed(stage))
        return QStringLiteral("0");
    // Integer arithmetic truncates: 5000 cents at a rebateRateTenths of 125 gives 625000 / 1000 =
    // 625 cents before SampleGood::money formats it.
    return SampleGood::money(order.payCents * order.good->rebateRateTenths / 1000);
}

// What the order says of its good; all empty for an order whose good is unknown.
QJsonObject goodsPart(const RebateOrder& order, const SandboxContext& context, qint64 now)
{
    // Keeps the same keys as a known good, so a row reads alike either way. goodsInfo falls back
    // to a fixed title and shop_id to "1".
    if (!order.good)
        return {{QStringLiteral("goodsId"), QString()},
                {QStringLiteral("gid"), QString()},
                {QStringLiteral("goods_img"), QString()},
                {QStringLiteral("goodsInfo"), QStringLiteral("淘宝订单")},
                {QStringLiteral("ads_name"), QString()},
                {QStringLiteral("highcommission_wap_url"), QString()},
                {QStringLiteral("yhq_price"), QString()},
                {QStringLiteral("shop_id"), QStringLiteral("1")},
                {QStringLiteral("jd_url"), QString()}};
    // Renames the record's keys for the row: kelm_id becomes goodsId, id becomes gid, goods_title
    // becomes goodsInfo and goods_shop becomes ads_name. The other keys keep their names.
    const QJsonObject good = GoodsRecords::full(*order.good, context, now);
    return {{QStringLiteral("goodsId"), good.value(QStringLiteral("kelm_id"))},
            {QStringLiteral("gid"), good.value(QStringLiteral("id"))},
            {QStringLiteral("goods_img"), good.value(QStringLiteral("goods_img"))},
            {QStringLiteral("goodsInfo"), good.value(QStringLiteral("goods_title"))},
            {QStringLiteral("ads_name"), good.value(QStringLiteral("goods_shop"))},
            {QStringLiteral("highcommission_wap_url"), good.value(QStringLiteral("highcommission_wap_url"))},
            {QStringLiteral("yhq_price"), good.value(QStringLiteral("yhq_price"))},
            {QStringLiteral("shop_id"), good.value(QStringLiteral("shop_id"))},
            {QStringLiteral("jd_url"), good.value(QStringLiteral("jd_url"))}};
}
} // namespace

QJsonObject write(const RebateOrder& order, OrderStages::Stage stage, int source,
                  const SandboxContext& context, qint64 now)
{
    QJsonObject row = goodsPart(order, context, now);
    // status is the enumerator's position: 0 unpaid, 1 pending, 2 credited, 3 invalid.
    row.insert(QStringLiteral("status"), QString::number(static_cast<int>(stage)));
    row.insert(QStringLiteral("orderId"), order.orderId);
    row.insert(QStringLiteral("is_daozhang"), OrderStages::daozhangText(stage));
    // Epoch seconds as text. For a marketplace order this is its record time, and for a mall order
    // its seeded date.
    row.insert(QStringLiteral("createDate"), QString::number(order.recordedAt));
    row.insert(QStringLiteral("orderType"), QString::number(source));
    row.insert(QStringLiteral("returnfb"), rebateOf(order, stage));
    row.insert(QStringLiteral("o_price"), SampleGood::money(order.payCents));
    return row;
}

} // namespace RebateOrderRow
