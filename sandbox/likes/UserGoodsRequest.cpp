/*
 * Reads the user of the token and the good of the goods id from an API request, checking the token
 * first so that a missing login is reported before an unknown good.
 */
#include "sandbox/likes/UserGoodsRequest.h"

#include "sandbox/core/ApiRequest.h"
#include "sandbox/core/SandboxContext.h"
#include "sandbox/goods/GoodsCatalogue.h"

std::variant<UserGoodsRequest, ApiReply> UserGoodsRequest::read(const ApiRequest& request)
{
    const auto user = request.context().accounts().userForToken(request.field(QStringLiteral("token")));
    if (!user)
        return ApiReply::refusal(QStringLiteral("请先登录"));
    const SampleGood* good =
        GoodsCatalogue::shared().byId(request.field(QStringLiteral("goodsid")).trimmed());
    if (!good)
        return ApiReply::refusal(QStringLiteral("商品不存在"));
    return UserGoodsRequest{user->id, good->idText()};
}
