#pragma once

#include "platform/foundation/ModelProperties.h"

#include <QString>

// One brand on sale, a row of "act=api&ctrl=getDp".
class BrandListModel
{
public:
    // The highest rebate rate, a percentage without "%".
    QString returnbili;
    // The discount figure before "折起".
    QString zhe;
    QString hot;
    QString type;
    QString cid;
    QString logo;
    QString abc;
    QString banner;
    QString dp_id;
    QString shop_type;
    QString info;
    QString name;

    static const ModelProperties<BrandListModel>& properties();
};
