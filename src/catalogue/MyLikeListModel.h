#pragma once

#include "platform/foundation/ModelProperties.h"

#include <QString>

// A row of the user's favourites. The goods-open rule reads `id`; the delete request sends `goodsid`.
class MyLikeListModel
{
public:
    QString uid;
    QString id;
    QString goods_cost_price;
    QString return_title;
    QString goods_img;
    QString goods_price;
    QString goodsid;
    QString goods_title;
    QString kelm_id;
    QString yhq_price;
    QString highcommission_wap_url;
    QString shop_id;
    QString jd_url;

    static const ModelProperties<MyLikeListModel>& properties();
};
