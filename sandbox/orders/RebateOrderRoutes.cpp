/*
 * Serves the order list and the claim of a lost order. getOrder gathers the user's orders from the
 * chosen source and works out each order's stage at one shared now. It keeps the orders that pass
 * the statu filter, writes them as rows, and pages the rows when "p" is present. reorder accepts
 * only a number the marketplace knows that nobody has recorded, and records it dated one stage
 * length back.
 */
#include "sandbox/orders/RebateOrderRoutes.h"

#include "platform/foundation/Clock.h"
#include "sandbox/core/Router.h"
#include "sandbox/core/SandboxContext.h"
#include "sandbox/orders/RebateOrderRow.h"
#include "sandbox/orders/RebateOrders.h"
#include "sandbox/orders/RecordedOrders.h"

#include <QJsonArray>

namespace RebateOrderRoutes {

namespace {
const QString kLoginFirst = QStringLiteral("请先登录");

qint64 nowSeconds()
{
    return Clock::current().nowMs() / 1000;
}

ApiReply getOrder(const ApiRequest& request)
{
    SandboxContext& context = request.context();
    const auto user = context.accounts().userForToken(request.field(QStringLiteral("token")));
    if (!user)
        return ApiReply::refusal(kLoginFirst);
    // A missing or non-numeric o_type becomes 0 and is refused.
    const int source = request.field(QStringLiteral("o_type")).toInt();
    if (source != RebateOrders::Marketplace && source != RebateOrders::Malls)
        return ApiReply::refusal(QStringLiteral("订单类型错误"));
    const QString statu = request.field(QStringLiteral("statu"));
    // One now serves every order, so stage and rebate agree across the whole answer.
    const qint64 now = nowSeconds();
    QJsonArray rows;
    for (const RebateOrder& order : RebateOrders(context.database().handle()).of(*user, source, now)) {
        const OrderStages::Stage stage = order.stageAt(now, context.orderStageSeconds());
        if (OrderStages::matches(stage, statu))
            rows.append(RebateOrderRow::write(order, stage, source, context, now));
    }
    // Tests whether the key is present, not its value, so an empty "p" still pages and becomes
    // page 1.
    if (!request.fields().contains(QStringLiteral("p")))
        return ApiReply::success(rows);
    const int page = qMax(1, request.field(QStringLiteral("p")).toInt());
    QJsonArray paged;
    // Page 2 covers rows 10 to 19. A page past the end answers an empty list.
    for (qsizetype i = qsizetype(page - 1) * kPageSize; i < rows.size() && paged.size() < kPageSize; ++i)
        paged.append(rows.at(i));
    return ApiReply::success(paged);
}

ApiReply reorder(const ApiRequest& request)
{
    SandboxContext& context = request.context();
    const auto user = context.accounts().userForToken(request.field(QStringLiteral("token")));
    if (!user)
        return ApiReply::refusal(kLoginFirst);
    const QString oid = request.field(QStringLiteral("oid"));
    RecordedOrders recorded(context.database().handle());
    // An unknown number and one that any user has already recorded get the same refusal.
    if (!RebateOrders(context.database().handle()).marketplaceOrder(oid) || recorded.isRecorded(oid))
        return ApiReply::refusal(QStringLiteral("订单号不存在或已被绑定"));
    // A lost order was paid before the user missed it: it starts past its unpaid stage.
    if (!recorded.record(user->id, {oid}, nowSeconds() - context.orderStageSeconds()))
        return ApiReply::refusal(QStringLiteral("找回失败，请稍后再试"));
    return ApiReply::success(QJsonObject{{QStringLiteral("orderId"), oid}}, QStringLiteral("找回成功"));
}
} // namespace

void install(Router& router)
{
    router.add(QStringLiteral("act=api&ctrl=getOrder"), &getOrder);
    router.add(QStringLiteral("act=api&ctrl=reorder"), &reorder);
}

} // namespace RebateOrderRoutes
