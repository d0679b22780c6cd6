#pragma once

#include "platform/foundation/ModelProperties.h"

#include <QString>

// A rebate order as the service lists it; every field is a text.
class OrderModel
{
public:
    QString status;
    // The order number on the shopping platform.
    QString orderId;
    // The order's state as the service words it: "已到账", "未到账", "待付款", "订单失效" or another.
    QString is_daozhang;
    // The trade platform's item id of the good.
    QString goodsId;
    // The service's own goods id.
    QString gid;
    QString goods_img;
    // Seconds since 1970.
    QString createDate;
    QString orderType;
    // "0" while the rebate is not fixed.
    QString returnfb;
    QString goodsInfo;
    QString ads_name;
    QString highcommission_wap_url;
    QString yhq_price;
    // "1" Taobao, "2" Tmall, "3" JD.
    QString shop_id;
    QString jd_url;
    QString o_price;

    static const ModelProperties<OrderModel>& properties();
};
