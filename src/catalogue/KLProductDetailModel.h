#pragma once

#include "catalogue/KLBaseProductModel.h"
#include "platform/foundation/ModelProperties.h"

#include <QString>
#include <QStringList>
#include <optional>

// The coupon goods detail. The service's "id" fills both `ID` and `id`.
class KLProductDetailModel : public KLBaseProductModel
{
public:
    QString payPrice;
    QString orgPrice;
    QString rebate;
    QString solds;
    QString area;
    QString coupons;
    QString ID;
    QString id;
    QString goods_sales;
    QString goods_title;
    QString yhq_sum;
    QString goods_img;
    QString goods_cost_price;
    QString yhq_n;
    QString yhq_span;
    QString goods_price;
    QString yhq;
    QString fcommission;
    QString yhq_price;
    QString kelm_id;
    QString yhq_url;

    // The image addresses: the reply's "images" when it sent any list (an empty one included), else
    // `goods_img` alone, which is then kept, so later reads show the same list.
    QStringList images() const;
    void setImages(const QStringList& images) { images_ = images; }

    static const ModelProperties<KLProductDetailModel>& properties();

private:
    mutable std::optional<QStringList> images_;
};
