#pragma once

#include "platform/foundation/ModelProperties.h"

#include <QString>

// A shop's goods record: the fields it shares with a goods row, by the same keys.
class ShopDetailModel
{
public:
    QString id;
    QString goods_sales;
    QString shop_id;
    QString goods_title;
    QString returnbili;
    QString kelm_id;
    QString goods_cost_price;
    QString goods_img;
    QString start_time;
    QString returnfb;
    QString dp_id;
    QString goods_price;
    QString end_time;
    QString commission;
    QString goods_type;
    QString cate_id;

    static const ModelProperties<ShopDetailModel>& properties();
};
