/*
 * Reads the token's user and the "p" page, refusing a token that names no user.
 */
#include "sandbox/likes/UserGoodsPage.h"

#include "sandbox/core/ApiRequest.h"
#include "sandbox/core/SandboxContext.h"

std::variant<UserGoodsPage, ApiReply> UserGoodsPage::read(const ApiRequest& request)
{
    const auto user = request.context().accounts().userForToken(request.field(QStringLiteral("token")));
    if (!user)
        return ApiReply::refusal(QStringLiteral("请先登录"));
    // A missing or non-numeric "p" reads as 0, which the page helper treats as page 1.
    return UserGoodsPage{user->id, request.field(QStringLiteral("p")).trimmed().toInt()};
}
