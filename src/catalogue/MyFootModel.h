#pragma once

#include "platform/foundation/ModelProperties.h"

#include <QString>

// A row of the user's foot prints: a goods seen, with when it was first and last seen.
class MyFootModel
{
public:
    QString starttime;
    QString uid;
    // The rebate ratio in percent.
    double returnbl = 0.0;
    QString id;
    QString kelm_id;
    QString yhq_price;
    QString goods_img;
    QString goods_price;
    QString goodsid;
    QString endtime;
    QString goods_title;
    QString goods_shop;
    QString returnfb;
    QString highcommission_wap_url;
    QString jd_url;
    QString shop_id;

    static const ModelProperties<MyFootModel>& properties();
};
