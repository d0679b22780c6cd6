#pragma once

#include "catalogue/KLBuyProductModel.h"
#include "platform/foundation/ModelProperties.h"

#include <QList>
#include <QString>

// One page of the coupon goods list.
class KLCouponListModel
{
public:
    QString news_count;
    QString h1;
    QList<KLBuyProductModel> list;

    static const ModelProperties<KLCouponListModel>& properties();
};
