#pragma once

#include "platform/foundation/ModelProperties.h"

#include <QString>
#include <optional>

// One good of a flash-sale session.
class KLHSecKillProudctModel
{
public:
    QString soldPersent;
    bool state = false;
    int soldCount = 0;
    bool isRemind = false;
    QString beginDate;
    QString ID;
    QString goods_sales;
    QString goods_title;
    // Absent and empty differ: an upcoming row prefers even an empty one to `str`.
    std::optional<QString> str2;
    QString str;
    QString goods_img;
    QString yhq_price;
    QString goods_cost_price;
    QString stock;
    QString fcommissionshow;
    QString goods_price;
    QString jindu;
    QString fcommission;
    QString goods_type;
    QString kelm_id;
    QString tixing;
    QString end_time;
    QString uid;
    QString start_time;
    QString count;
    QString gid;
    QString highcommission_wap_url;
    QString qh_money;

    static const ModelProperties<KLHSecKillProudctModel>& properties();
};
