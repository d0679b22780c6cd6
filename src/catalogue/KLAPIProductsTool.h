#pragma once

#include "catalogue/KLCouponListModel.h"
#include "catalogue/KLProductDetailModel.h"
#include "kit/KLAPIPublicTool.h"

#include <QLatin1String>
#include <QString>
#include <QVariantMap>
#include <functional>
#include <optional>
#include <variant>

class QObject;

inline constexpr QLatin1String kGoodsDetailRequest("mod=appapi&act=yhq_goods&ctrl=goodsdetail");
inline constexpr QLatin1String kCouponGoodsListRequest("mod=appapi&act=yhq_goods&ctrl=yhq_goodslist");

// The coupon-goods requests. Their success block gets the model of a reply the service accepted (its
// "success" the text "1") or, for any other reply, the service's message; the failure block only
// hears of transport failures.
class KLAPIProductsTool : public KLAPIPublicTool
{
public:
    template <typename Model> using ModelOrMessage = std::variant<Model, QString>;
    template <typename Model> using Success = std::function<void(const ModelOrMessage<Model>&)>;

    QString gid;
    std::optional<qint64> type;
    QString cid;
    QString keyword;
    std::optional<qint64> sort;
    QString start_price;
    QString end_price;
    std::optional<qint64> is_tmall;

    static const ModelProperties<KLAPIProductsTool>& properties();

    // Sends only "gid", "time" and "sign"; shows no HUD.
    static void apiProductsRequestProdetailWithGoodsId(const QString& goodsId,
                                                       Success<KLProductDetailModel> success,
                                                       XYNetworkAPI::FailureBlock failure,
                                                       const QObject* context);
    // Takes the fields from the dictionary by name (other keys are ignored); the progress HUD shows
    // until the reply has been handed on.
    static void apiProductsRequestCouponListWithParams(const QVariantMap& params,
                                                       Success<KLCouponListModel> success,
                                                       XYNetworkAPI::FailureBlock failure,
                                                       const QObject* context);

protected:
    FieldValues fieldValues() const override;
};
