#pragma once

#include "platform/foundation/ModelProperties.h"

#include <QString>

// A goods row of the home grid, the category grids, the product list and the brand-sale pages.
class XYRebatesModel
{
public:
    QString id;
    QString goods_sales;
    QString shop_id;
    QString shop_type;
    QString goods_title;
    QString returnbili;
    QString djs_time;
    QString kelm_id;
    QString open_iid;
    QString yhq_price;
    QString goods_cost_price;
    QString goods_img;
    QString start_time;
    QString returnfb;
    QString dp_id;
    QString goods_price;
    QString end_time;
    QString commission;
    QString goods_type;
    // Non-zero when the goods is among the user's favourites.
    qint64 is_mylike = 0;
    QString cate_id;
    QString highcommission_wap_url;
    QString jd_url;
    QString fcommission;

    static const ModelProperties<XYRebatesModel>& properties();
};
