/*
 * Answers the store look-up and renders the store page. Both show the version the context reports
 * and the same release notes. The look-up returns a result only when the id equals kAppleAppID, so
 * resultCount is the array size, 0 or 1. The store page turns each line of the notes into its own
 * paragraph.
 */
#include "sandbox/startup/AppStoreRoutes.h"

#include "sandbox/core/Router.h"
#include "sandbox/core/SandboxContext.h"
#include "sandbox/web/MobilePage.h"

#include <QJsonArray>
#include <QJsonObject>

namespace AppStoreRoutes {

namespace {
const QString kReleaseNotes = QStringLiteral("修复了已知问题\n优化了首页加载速度\n新增收藏商品降价提醒");

HttpAnswer lookup(const QUrlQuery& query, const SandboxContext& context)
{
    QJsonArray results;
    if (query.queryItemValue(QStringLiteral("id")) == QLatin1String(kAppleAppID)) {
        results.append(QJsonObject{{QStringLiteral("trackId"), QString::fromLatin1(kAppleAppID)},
                                   {QStringLiteral("trackName"), QStringLiteral("省钱返利")},
                                   {QStringLiteral("version"), context.storeVersion()},
                                   {QStringLiteral("releaseNotes"), kReleaseNotes}});
    }
    return HttpAnswer::json(
        QJsonObject{{QStringLiteral("resultCount"), results.size()}, {QStringLiteral("results"), results}});
}

ApiReply storePage(const ApiRequest& request)
{
    QString notes;
    // Example: three note lines give three <p> elements. Each line and the version are escaped
    // before going into the HTML.
    for (const QString& line : kReleaseNotes.split(u'\n'))
        notes += QStringLiteral("<p>") + MobilePage::escaped(line) + QStringLiteral("</p>");
    const QString body = QStringLiteral("<div class=\"card\"><h2>省钱返利</h2><p>版本 ") +
                         MobilePage::escaped(request.context().storeVersion()) +
                         QStringLiteral("</p><h3>新功能</h3>") + notes + QStringLiteral("</div>");
    return ApiReply::page(MobilePage::render(QStringLiteral("省钱返利 - App Store"), {}, body));
}
} // namespace

void install(Router& router)
{
    router.addPath(QString::fromLatin1(kLookupPath), &lookup);
    // The store page is registered with Signing::None, so a plain browser opening AppStoreUrl
    // reaches it.
    router.add(QString::fromLatin1(kStorePage), &storePage, Signing::None);
}

} // namespace AppStoreRoutes
