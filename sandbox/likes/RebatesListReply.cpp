#include "sandbox/likes/RebatesListReply.h"

#include "platform/foundation/Clock.h"
#include "sandbox/core/ApiRequest.h"
#include "sandbox/core/SandboxContext.h"
#include "sandbox/data/Accounts.h"
#include "sandbox/data/SandboxDatabase.h"
#include "sandbox/goods/GoodsRecords.h"
#include "sandbox/goods/SampleGood.h"
#include "sandbox/likes/GoodsLikes.h"

#include <QSet>

namespace {
QSet<QString> likedGoods(const ApiRequest& request)
{
    SandboxContext& context = request.context();
    const auto user = context.accounts().userForToken(request.field(QStringLiteral("token")));
    return user ? GoodsLikes(context.database().handle()).likedBy(user->id) : QSet<QString>();
}
} // namespace

ApiReply RebatesListReply::forPage(const ApiRequest& request, const QList<const SampleGood*>& page)
{
    const QSet<QString> liked = likedGoods(request);
    const SandboxContext& context = request.context();
    const qint64 now = Clock::current().nowMs() / 1000;
    return ApiReply::success(GoodsRecords::list(page, [&](const SampleGood& good) {
        QJsonObject record = GoodsRecords::forRebatesList(good, context, now);
        record.insert(QStringLiteral("is_mylike"), liked.contains(good.idText()) ? 1 : 0);
        return record;
    }));
}
