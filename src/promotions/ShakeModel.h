#pragma once

#include "platform/foundation/ModelProperties.h"

#include <QString>

// The good of a shake: the "data" object of the shake reply.
class ShakeModel
{
public:
    QString id;
    QString kelm_id;
    QString goods_title;
    QString goods_img_max;
    QString goods_price;
    QString goods_cost_price;
    QString commission;
    QString returnfb;
    QString highcommission_wap_url;
    // "1" Taobao, "2" Tmall, "3" JD.
    QString shop_id;
    // "0.00" or the empty text for a good without a coupon.
    QString yhq_price;
    QString jd_url;
    QString qh_money;

    static const ModelProperties<ShakeModel>& properties();
};
