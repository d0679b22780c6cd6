/*
 * One row of the coupon goods list, with every field kept as the text received. The cell reads the
 * picture, title, price, coupon amount, user count, progress and state. Selecting a row uses ID,
 * yhq_span and yhq_url.
 */
#pragma once

#include "catalogue/KLBaseProductModel.h"
#include "platform/foundation/ModelProperties.h"

#include <QString>

// A row of the coupon goods list.
class KLBuyProductModel : public KLBaseProductModel
{
public:
    QString orgPrice;
    QString disPrice;
    QString userCount;
    QString persent;
    // The cell compares this as exact text with two states to choose the button's picture.
    QString state;
    QString ID;
    QString kelm_id;
    QString goods_title;
    QString yhq_sum;
    QString zhe;
    QString goods_cost_price;
    QString start_time;
    QString goods_img;
    QString yhq_n;
    QString fbili;
    QString yhq_span;
    // The cell reads this as a whole number for its bar out of 100; text that is not a number
    // shows as 0.
    QString jindu;
    QString goods_price;
    QString commission;
    QString yhq_url;
    QString fcommission;
    QString yhq_price;
    QString goods_sales;
    QString type;
    QString shop;
    QString shop_id;
    QString yhq;

    static const ModelProperties<KLBuyProductModel>& properties();
};
