/*
 * Builds a page's JSON array by hand from each good's compact record, which context.rows() caches
 * under a per-good key so that repeated pages reuse rows already written. The user's liked set is
 * read once per page. For each good, it decides both the record's is_mylike and which of the
 * good's two cache keys is used.
 */
#include "sandbox/likes/RebatesListReply.h"

#include "platform/foundation/Clock.h"
#include "sandbox/core/ApiRequest.h"
#include "sandbox/core/SandboxContext.h"
#include "sandbox/data/Accounts.h"
#include "sandbox/data/SandboxDatabase.h"
#include "sandbox/goods/GoodsRecords.h"
#include "sandbox/goods/SampleGood.h"
#include "sandbox/likes/GoodsLikes.h"

#include <QJsonDocument>
#include <QSet>

namespace {
QSet<QString> likedGoods(const ApiRequest& request)
{
    SandboxContext& context = request.context();
    const auto user = context.accounts().userForToken(request.field(QStringLiteral("token")));
    // A token with no user gives an empty set, so every row says 0 instead of the request being
    // refused.
    return user ? GoodsLikes(context.database().handle()).likedBy(user->id) : QSet<QString>();
}

QByteArray writtenRow(const SampleGood& good, bool liked, const SandboxContext& context, qint64 now)
{
    QJsonObject record = GoodsRecords::forRebatesList(good, context, now);
    record.insert(QStringLiteral("is_mylike"), liked ? 1 : 0);
    return QJsonDocument(record).toJson(QJsonDocument::Compact);
}
} // namespace

ApiReply RebatesListReply::forPage(const ApiRequest& request, const QList<const SampleGood*>& page)
{
    const QSet<QString> liked = likedGoods(request);
    SandboxContext& context = request.context();
    const qint64 now = Clock::current().nowMs() / 1000;
    QByteArray rows = "[";
    for (const SampleGood* good : page) {
        const bool mine = liked.contains(good->idText());
        // Only "[" has been written before the first row, so every row except the first is
        // preceded by a comma.
        if (rows.size() > 1)
            rows += ',';
        // A good has two rows: unliked and liked.
        rows += context.rows().row(qint64(good->id) * 2 + (mine ? 1 : 0), now,
                                   [&] { return writtenRow(*good, mine, context, now); });
    }
    rows += ']';
    return ApiReply::writtenSuccess(rows);
}
