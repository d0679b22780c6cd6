/*
 * Exposes the footprint routes over FootPrints. addFootMark reads the user and good through
 * UserGoodsRequest::read, which may answer a refusal instead, and then upserts the look at the
 * current second. getFootMark reads the user's visits newest first and drops goods no longer in
 * the catalogue. It lets UserGoodsPage cut the page, then renders each visit through
 * GoodsRecords::forFootPrint with its first and last seen times as text.
 */
#include "sandbox/footprints/FootPrintRoutes.h"

#include "platform/foundation/Clock.h"
#include "sandbox/core/BeijingTime.h"
#include "sandbox/core/Router.h"
#include "sandbox/core/SandboxContext.h"
#include "sandbox/footprints/FootPrints.h"
#include "sandbox/goods/GoodsCatalogue.h"
#include "sandbox/goods/GoodsRecords.h"
#include "sandbox/likes/UserGoodsPage.h"
#include "sandbox/likes/UserGoodsRequest.h"

#include <QJsonObject>

namespace FootPrintRoutes {

namespace {
ApiReply addFootMark(const ApiRequest& request)
{
    const auto read = UserGoodsRequest::read(request);
    // A refusal from reading the request is returned as it stands, and nothing is recorded.
    if (const ApiReply* refusal = std::get_if<ApiReply>(&read))
        return *refusal;
    const auto& look = std::get<UserGoodsRequest>(read);
    // The same second goes into the store and into the reply's "endtime", so the reply matches the
    // last_seen just written.
    const qint64 now = Clock::current().nowMs() / 1000;
    if (!FootPrints(request.context().database().handle()).record(look.userId, look.goodsId, now))
        return ApiReply::refusal(QStringLiteral("足迹记录失败"));
    return ApiReply::success(QJsonObject{{QStringLiteral("goodsid"), look.goodsId},
                                         {QStringLiteral("endtime"), QString::number(now)}},
                             QStringLiteral("足迹已记录"));
}

// As the service writes the times of a foot print: Beijing time to the minute.
QString seenText(qint64 seconds)
{
    return BeijingTime::text(seconds, QStringLiteral("yyyy-MM-dd HH:mm"));
}

// The goods the user looked at, the last looked at first, ten to a page; goods gone from the catalogue
// are left out.
ApiReply getFootMark(const ApiRequest& request)
{
    const auto read = UserGoodsPage::read(request);
    if (const ApiReply* refusal = std::get_if<ApiReply>(&read))
        return *refusal;
    const auto& page = std::get<UserGoodsPage>(read);
    SandboxContext& context = request.context();
    QList<FootPrints::Visit> visits;
    for (const FootPrints::Visit& visit : FootPrints(context.database().handle()).of(page.userId)) {
        // Filtering before paging keeps pages full: a removed good leaves no hole in an earlier
        // page.
        if (GoodsCatalogue::shared().byId(visit.goodsId))
            visits.append(visit);
    }
    const qint64 now = Clock::current().nowMs() / 1000;
    QJsonArray records;
    for (const FootPrints::Visit& visit : page.of(visits)) {
        // The dereference relies on the loop above, which kept only visits whose good exists.
        records.append(GoodsRecords::forFootPrint(*GoodsCatalogue::shared().byId(visit.goodsId), context, now,
                                                  page.userId, seenText(visit.firstSeen),
                                                  seenText(visit.lastSeen)));
    }
    return ApiReply::success(records);
}
} // namespace

void install(Router& router)
{
    router.add(QStringLiteral("act=api&ctrl=getfootmark"), &getFootMark);
    router.add(QStringLiteral("act=api&ctrl=addfootmark"), &addFootMark);
}

} // namespace FootPrintRoutes
