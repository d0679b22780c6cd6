/*
 * Builds the signed foot print body for a good and posts it to the service.
 */
#include "catalogue/GoodsFootPrint.h"

#include "service/JsonValue.h"
#include "service/KRKit.h"
#include "service/LoginToken.h"
#include "service/Times.h"
#include "service/XYNetworkAPI.h"

namespace GoodsFootPrint {

QVariantMap fields(const QString& goodsId)
{
    return Times::signedFields(
        {{QStringLiteral("goodsid"), goodsId}, {QStringLiteral("token"), LoginToken::read()}});
}

void postFootPrintMethpd(const QString& goodsId)
{
    // Checked before any signing, so a blank id sends no request at all.
    if (!kr_isNotEmpty(goodsId))
        return;
    // The success handler is empty, so the reply's content is never read.
    XYNetworkAPI::sharedManager().postResultWithParameter(
        fields(goodsId), kRequest, [](const JsonValue&) {},
        [](const QString&) { XYNetworkAPI::cancelAllRequest(); });
}

} // namespace GoodsFootPrint
