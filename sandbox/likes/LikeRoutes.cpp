/*
 * Registers the three favourite routes. Each handler first resolves the token's user and returns
 * any refusal unchanged. Add and delete write goods_likes through GoodsLikes and answer with the
 * good's id and its new is_mylike. The list route reads the liked ids newest first, looks each one
 * up in the shared catalogue and pages the goods it finds.
 */
#include "sandbox/likes/LikeRoutes.h"

#include "platform/foundation/Clock.h"
#include "sandbox/core/Router.h"
#include "sandbox/core/SandboxContext.h"
#include "sandbox/goods/GoodsCatalogue.h"
#include "sandbox/goods/GoodsRecords.h"
#include "sandbox/likes/GoodsLikes.h"
#include "sandbox/likes/UserGoodsPage.h"
#include "sandbox/likes/UserGoodsRequest.h"

#include <QJsonObject>

namespace LikeRoutes {

namespace {
QJsonObject likeRecord(const UserGoodsRequest& like, bool liked)
{
    // The reply echoes the requested id with 1 after adding and 0 after removing, whether or not a
    // row changed.
    return {{QStringLiteral("goodsid"), like.goodsId}, {QStringLiteral("is_mylike"), liked ? 1 : 0}};
}

ApiReply addMyLike(const ApiRequest& request)
{
    const auto read = UserGoodsRequest::read(request);
    if (const ApiReply* refusal = std::get_if<ApiReply>(&read))
        return *refusal;
    const auto& like = std::get<UserGoodsRequest>(read);
    if (!GoodsLikes(request.context().database().handle())
             .add(like.userId, like.goodsId, Clock::current().nowMs() / 1000))
        return ApiReply::refusal(QStringLiteral("收藏失败，请稍后再试"));
    return ApiReply::success(likeRecord(like, true), QStringLiteral("收藏成功"));
}

ApiReply deleteMyLike(const ApiRequest& request)
{
    const auto read = UserGoodsRequest::read(request);
    if (const ApiReply* refusal = std::get_if<ApiReply>(&read))
        return *refusal;
    const auto& like = std::get<UserGoodsRequest>(read);
    // Removing a good that was never liked still succeeds, as the delete runs without error.
    if (!GoodsLikes(request.context().database().handle()).remove(like.userId, like.goodsId))
        return ApiReply::refusal(QStringLiteral("取消收藏失败，请稍后再试"));
    return ApiReply::success(likeRecord(like, false), QStringLiteral("已取消收藏"));
}

// The user's favourites, the latest liked first, ten to a page; goods gone from the catalogue are left
// out.
ApiReply getMyLike(const ApiRequest& request)
{
    const auto read = UserGoodsPage::read(request);
    if (const ApiReply* refusal = std::get_if<ApiReply>(&read))
        return *refusal;
    const auto& page = std::get<UserGoodsPage>(read);
    SandboxContext& context = request.context();
    QList<const SampleGood*> goods;
    for (const QString& id : GoodsLikes(context.database().handle()).latestFirst(page.userId)) {
        // Ids the catalogue does not know are dropped before paging, so every page counts only
        // goods that exist.
        if (const SampleGood* good = GoodsCatalogue::shared().byId(id))
            goods.append(good);
    }
    const qint64 now = Clock::current().nowMs() / 1000;
    // Paging follows the filtering: with 25 goods found, page 3 holds the last 5 and page 4 is
    // empty.
    return ApiReply::success(GoodsRecords::list(page.of(goods), [&](const SampleGood& good) {
        return GoodsRecords::forLikeList(good, context, now, page.userId);
    }));
}
} // namespace

void install(Router& router)
{
    router.add(QStringLiteral("act=api&ctrl=getmylike"), &getMyLike);
    router.add(QStringLiteral("act=api&ctrl=addmylike"), &addMyLike);
    router.add(QStringLiteral("act=api&ctrl=deletemylike"), &deleteMyLike);
}

} // namespace LikeRoutes
