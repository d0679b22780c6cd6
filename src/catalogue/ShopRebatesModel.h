#pragma once

#include "platform/foundation/ModelProperties.h"

#include <QString>

// One mall category of "act=api&ctrl=getmallalliancecates".
class ShopRebatesModel
{
public:
    qint64 success = 0;
    QString msg;
    // The category's name, the page title.
    QString scdg_fenlei;
    // Sent as "type" for the category's malls.
    QString scdg_fenlei_id;

    static const ModelProperties<ShopRebatesModel>& properties();
};
