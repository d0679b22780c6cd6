#pragma once

#include "platform/foundation/ModelProperties.h"

#include <QString>

// One mall of "act=api&ctrl=getmallalliance".
class ShopListModel
{
public:
    qint64 success = 0;
    QString msg;
    QString id;
    QString shop_name;
    // The logo's address.
    QString scdg_logo;
    // The mall's own web page, opened on a tap.
    QString scdg_dizhi;
    // The highest rebate, shown as it comes ("8%").
    QString scdg_bili;
    QString returnbili;

    static const ModelProperties<ShopListModel>& properties();
};
