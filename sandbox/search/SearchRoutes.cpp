/*
 * Serves the hot keywords and a Taobao-style search over the sample catalogue. A search reads its
 * fields into a TaobaoSearchQuery and finds the matching goods in the shared catalogue. It
 * reverses them for the descending sort codes, then cuts out the requested page and writes it as a
 * rebate list.
 */
#include "sandbox/search/SearchRoutes.h"

#include "sandbox/core/Router.h"
#include "sandbox/goods/GoodsCatalogue.h"
#include "sandbox/likes/RebatesListReply.h"
#include "sandbox/search/TaobaoSearchQuery.h"

#include <QJsonArray>
#include <QJsonObject>
#include <algorithm>

namespace SearchRoutes {

namespace {
// Words that each find goods of the sample catalogue; the first two are featured.
const QStringList kHotKeywords = {QStringLiteral("女装"), QStringLiteral("美妆"),  QStringLiteral("数码"),
                                  QStringLiteral("男装"), QStringLiteral("母婴"),  QStringLiteral("美食"),
                                  QStringLiteral("居家"), QStringLiteral("旗舰店")};

ApiReply getKeyword(const ApiRequest&)
{
    QJsonArray rows;
    for (int i = 0; i < kHotKeywords.size(); ++i) {
        rows.append(
            QJsonObject{{QStringLiteral("id"), QString::number(i + 1)},
                        {QStringLiteral("name"), kHotKeywords.at(i)},
                        {QStringLiteral("highlight"), i < 2 ? QStringLiteral("1") : QStringLiteral("0")}});
    }
    return ApiReply::success(rows);
}

ApiReply taobaoSearch(const ApiRequest& request)
{
    const TaobaoSearchQuery query = TaobaoSearchQuery::read(request.fields());
    QList<const SampleGood*> goods = GoodsCatalogue::shared().find(query.goods);
    // The whole match list is reversed before paging, so page 1 holds the other end of the order.
    if (query.reversed)
        std::reverse(goods.begin(), goods.end());
    const QList<const SampleGood*> page = GoodsCatalogue::page(goods, query.page, query.pageSize);
    return RebatesListReply::forPage(request, page);
}
} // namespace

void install(Router& router)
{
    router.add(QStringLiteral("act=api&ctrl=getkeyword"), &getKeyword);
    router.add(QStringLiteral("act=atbapi&ctrl=getgoods"), &taobaoSearch);
}

} // namespace SearchRoutes
