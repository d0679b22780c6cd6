/*
 * Sends the flash sale's home and goods requests through the inherited requestWithParams and turns
 * their replies into models. The home request judges its own reply and hands the caller either a
 * filled KLSeckillHomeModel or the refusal text, both through the one success callback. The goods
 * request signs its fields and passes the raw reply on, and productsFrom maps the rows once the
 * caller has read the paged envelope.
 */
#include "promotions/KLSeckillDataRequestTool.h"

#include "platform/foundation/ModelMapper.h"
#include "service/JsonValue.h"
#include "service/ReplySuccess.h"
#include "service/Times.h"

void KLSeckillDataRequestTool::secKillRequestForHomeWithParams(const QVariantMap& params, HomeSuccess success,
                                                               XYNetworkAPI::FailureBlock failure,
                                                               const QObject* context)
{
    requestWithParams(params, kHomeRequest)
        .startRequestWithCompletionBlockWithSuccess(
            [success = std::move(success)](const JsonValue& reply) {
                // A reply whose "success" is not "1" still goes to success, with the variant
                // holding the refusal text instead of a model.
                if (isSuccess(reply))
                    success(ModelMapper::fill<KLSeckillHomeModel>(
                        reply[QStringLiteral("data")].raw().toObject()));
                else
                    success(refusalText(reply));
            },
            std::move(failure), context);
}

void KLSeckillDataRequestTool::secKillRequestForProductsWithParams(QVariantMap& params,
                                                                   XYNetworkAPI::SuccessBlock success,
                                                                   XYNetworkAPI::FailureBlock failure,
                                                                   const QObject* context)
{
    // Signing replaces the caller's map, so after the call params also holds the added "time" and
    // "sign".
    params = Times::signedFields(params);
    requestWithParams(params, kProductsRequest)
        .startRequestWithCompletionBlockWithSuccess(std::move(success), std::move(failure), context);
}

bool KLSeckillDataRequestTool::isSuccess(const JsonValue& reply)
{
    return isTextFormOne(reply[QStringLiteral("success")]);
}

QString KLSeckillDataRequestTool::refusalText(const JsonValue& reply)
{
    // A missing or non-object reply gives a null text rather than reading "msg" from nothing.
    if (!reply.raw().isObject())
        return {};
    return reply[QStringLiteral("msg")].text();
}

QList<KLHSecKillProudctModel> KLSeckillDataRequestTool::productsFrom(const QList<JsonValue>& rows)
{
    QList<KLHSecKillProudctModel> products;
    for (const JsonValue& row : rows)
        products.append(ModelMapper::fill<KLHSecKillProudctModel>(row.raw().toObject()));
    return products;
}
