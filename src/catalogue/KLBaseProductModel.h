#pragma once

#include "platform/foundation/ModelProperties.h"

#include <QString>

// The base of the coupon goods models; its own properties are carried and never filled.
class KLBaseProductModel
{
public:
    QString proImageURL;
    QString proTitle;
    QString price;

    static const ModelProperties<KLBaseProductModel>& properties();
};
