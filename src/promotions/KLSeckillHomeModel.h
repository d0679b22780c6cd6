#pragma once

#include "platform/foundation/ModelProperties.h"
#include "promotions/App_Miaosha_Time.h"

#include <QList>
#include <QString>

// The flash sale's sessions and its two titles.
class KLSeckillHomeModel
{
public:
    QString app_miaosha_title;
    QList<App_Miaosha_Time> app_miaosha_time;
    QString app_miaosha_title2;

    static const ModelProperties<KLSeckillHomeModel>& properties();
};
