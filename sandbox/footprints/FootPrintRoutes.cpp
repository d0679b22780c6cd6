#include "sandbox/footprints/FootPrintRoutes.h"

#include "platform/foundation/Clock.h"
#include "sandbox/core/Router.h"
#include "sandbox/core/SandboxContext.h"
#include "sandbox/footprints/FootPrints.h"
#include "sandbox/likes/UserGoodsRequest.h"

#include <QJsonObject>

namespace FootPrintRoutes {

namespace {
ApiReply addFootMark(const ApiRequest& request)
{
    const auto read = UserGoodsRequest::read(request);
    if (const ApiReply* refusal = std::get_if<ApiReply>(&read))
        return *refusal;
    const auto& look = std::get<UserGoodsRequest>(read);
    const qint64 now = Clock::current().nowMs() / 1000;
    if (!FootPrints(request.context().database().handle()).record(look.userId, look.goodsId, now))
        return ApiReply::refusal(QStringLiteral("足迹记录失败"));
    return ApiReply::success(QJsonObject{{QStringLiteral("goodsid"), look.goodsId},
                                         {QStringLiteral("endtime"), QString::number(now)}},
                             QStringLiteral("足迹已记录"));
}
} // namespace

void install(Router& router)
{
    router.add(QStringLiteral("act=api&ctrl=addfootmark"), &addFootMark);
}

} // namespace FootPrintRoutes
