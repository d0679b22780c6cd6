#pragma once

#include "kit/KLRequestTool.h"
#include "promotions/KLHSecKillProudctModel.h"
#include "promotions/KLSeckillHomeModel.h"
#include "service/XYNetworkAPI.h"

#include <QList>
#include <QString>
#include <QVariantMap>
#include <functional>
#include <variant>

class JsonValue;
class QObject;

// The flash sale's two requests. Both succeed when "success", written as text, is "1".
class KLSeckillDataRequestTool : public KLRequestTool
{
public:
    static inline const QString kHomeRequest = QStringLiteral("mod=appapi&act=dgmiaosha");
    static inline const QString kProductsRequest = QStringLiteral("mod=appapi&act=dgmiaosha&ctrl=getgoods");
    static constexpr int kPageSize = 20;

    // The sessions, or the service's "msg" of a refusal (a null text when the reply was missing).
    using HomeResult = std::variant<KLSeckillHomeModel, QString>;
    using HomeSuccess = std::function<void(const HomeResult& result)>;

    // Posts the caller's body as it is.
    static void secKillRequestForHomeWithParams(const QVariantMap& params, HomeSuccess success,
                                                XYNetworkAPI::FailureBlock failure, const QObject* context);
    // Adds "time" and then "sign" over every field to the caller's body ("time_", "p", "num") and posts
    // it. The reply comes as it is, since the goods pages read their envelope with the paged list.
    static void secKillRequestForProductsWithParams(QVariantMap& params, XYNetworkAPI::SuccessBlock success,
                                                    XYNetworkAPI::FailureBlock failure,
                                                    const QObject* context);

    static bool isSuccess(const JsonValue& reply);
    // The refusal's text: its "msg", or a null text when the reply is not an object.
    static QString refusalText(const JsonValue& reply);
    static QList<KLHSecKillProudctModel> productsFrom(const QList<JsonValue>& rows);
};
