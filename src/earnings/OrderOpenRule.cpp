#include "earnings/OrderOpenRule.h"

#include "catalogue/GoodsItem.h"
#include "catalogue/GoodsOpenRule.h"
#include "earnings/OrderModel.h"
#include "service/KRKit.h"

namespace OrderOpenRule {

namespace {
const QString kJdShop = QStringLiteral("3");

GoodsItem itemOf(const OrderModel& order, const QString& shopId, bool exists)
{
    return {order.gid,     shopId, order.jd_url, order.yhq_price, order.highcommission_wap_url,
            order.goodsId, exists};
}
} // namespace

void openOrder(SuperViewController& screen, const OrderModel& order, int type)
{
    if (type == kTaobaoOrders) {
        // A Taobao order is never a JD good, whatever its shop says.
        GoodsOpenRule::openGoodsItem(screen, itemOf(order, QString(), kr_isNotEmpty(order.gid)));
        return;
    }
    if (order.shop_id != kJdShop)
        return;
    // The JD page opens from its address alone; only the foot print needs the goods id.
    GoodsOpenRule::openGoodsItem(
        screen, itemOf(order, kJdShop, kr_isNotEmpty(order.gid) || kr_isNotEmpty(order.jd_url)));
}

} // namespace OrderOpenRule
