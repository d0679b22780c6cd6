/*
 * The coupon goods requests, built on KLAPIPublicTool. Each static method fills a fresh tool with
 * its fields and the request path, then sends it through startRequestSuccess. The reply is handed
 * to `success` as either the decoded model or the service's message. `properties` lists the tool's
 * fields by key, extending the base's table, and `fieldValues` reads them back through that table
 * when the request is built.
 */
#include "catalogue/KLAPIProductsTool.h"

#include "platform/foundation/ModelMapper.h"
#include "platform/ui/Hud.h"
#include "service/JsonValue.h"
#include "service/ReplySuccess.h"

namespace {
// These requests succeed only on the text "1"; the number 1 is a refusal like any other.
template <typename Model> KLAPIProductsTool::ModelOrMessage<Model> resultOf(const JsonValue& reply)
{
    // Only the text "1" counts as success; any other value, the number 1 included, hands on the
    // "msg" text instead of a model.
    if (isTextOne(reply[QStringLiteral("success")]))
        return ModelMapper::fill<Model>(reply[QStringLiteral("data")].raw().toObject());
    return reply[QStringLiteral("msg")].text();
}
} // namespace

const ModelProperties<KLAPIProductsTool>& KLAPIProductsTool::properties()
{
    using M = KLAPIProductsTool;
    // Built once on first use: the base tool's properties come first, then these eight request
    // fields.
    static const ModelProperties<M> table(KLAPIPublicTool::properties(), {{"gid", &M::gid},
                                                                          {"type", &M::type},
                                                                          {"cid", &M::cid},
                                                                          {"keyword", &M::keyword},
                                                                          {"sort", &M::sort},
                                                                          {"start_price", &M::start_price},
                                                                          {"end_price", &M::end_price},
                                                                          {"is_tmall", &M::is_tmall}});
    return table;
}

void KLAPIProductsTool::apiProductsRequestProdetailWithGoodsId(const QString& goodsId,
                                                               Success<KLProductDetailModel> success,
                                                               XYNetworkAPI::FailureBlock failure,
                                                               const QObject* context)
{
    // A fresh tool per call: only the path and gid are set, so the other fields stay empty or
    // unset.
    KLAPIProductsTool tool;
    tool.apiURL = kGoodsDetailRequest;
    tool.gid = goodsId;
    tool.startRequestSuccess([success = std::move(success)](
                                 const JsonValue& reply) { success(resultOf<KLProductDetailModel>(reply)); },
                             std::move(failure), context);
}

void KLAPIProductsTool::apiProductsRequestCouponListWithParams(const QVariantMap& params,
                                                               Success<KLCouponListModel> success,
                                                               XYNetworkAPI::FailureBlock failure,
                                                               const QObject* context)
{
    KLAPIProductsTool tool;
    // The dictionary is applied before the path, so the path sent is always the coupon list's,
    // whatever keys the dictionary holds.
    ModelMapper::setValuesForKeys(tool, params);
    tool.apiURL = kCouponGoodsListRequest;
    Hud::progress().show();
    tool.startRequestSuccess(
        [success = std::move(success)](const JsonValue& reply) {
            success(resultOf<KLCouponListModel>(reply));
            // The HUD is dismissed after `success` returns, both for a model and for a message.
            Hud::progress().dismiss();
        },
        std::move(failure), context);
}

KLAPIPublicTool::FieldValues KLAPIProductsTool::fieldValues() const
{
    // Reads every field listed in properties(), the base's included, for the request's parameters.
    return ModelMapper::values(*this);
}
