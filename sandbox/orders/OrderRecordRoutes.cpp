/*
 * Handles a record request. The token must name a user, and the oid text must parse into 1 to
 * kMostOrdersPerRecord ids. Every id is then stored for that user at the current time in seconds.
 * Each failure gets its own refusal, and a success reports how many ids were new.
 */
#include "sandbox/orders/OrderRecordRoutes.h"

#include "platform/foundation/Clock.h"
#include "sandbox/core/Router.h"
#include "sandbox/core/SandboxContext.h"
#include "sandbox/orders/OidText.h"
#include "sandbox/orders/RecordedOrders.h"

#include <QJsonObject>

namespace OrderRecordRoutes {

namespace {
ApiReply record(const ApiRequest& request)
{
    SandboxContext& context = request.context();
    const auto user = context.accounts().userForToken(request.field(QStringLiteral("token")));
    if (!user)
        return ApiReply::refusal(QStringLiteral("请先登录"));
    const auto ids = OidText::parse(request.field(QStringLiteral("oid")));
    if (!ids)
        return ApiReply::refusal(QStringLiteral("订单号格式错误"));
    // A blank text and "()" both parse to an empty list and are refused here, not as malformed.
    if (ids->isEmpty())
        return ApiReply::refusal(QStringLiteral("订单号不能为空"));
    if (ids->size() > kMostOrdersPerRecord)
        return ApiReply::refusal(QStringLiteral("订单号过多"));
    const auto added =
        RecordedOrders(context.database().handle()).record(user->id, *ids, Clock::current().nowMs() / 1000);
    // Fails only when the batch as a whole fails. Ids that are already recorded are skipped and
    // only lower the added count.
    if (!added)
        return ApiReply::refusal(QStringLiteral("订单记录失败，请稍后再试"));
    return ApiReply::success(QJsonObject{{QStringLiteral("added"), *added}});
}
} // namespace

void install(Router& router)
{
    router.add(QStringLiteral("mod=appapi&act=tborder&ctrl=record"), &record);
}

} // namespace OrderRecordRoutes
