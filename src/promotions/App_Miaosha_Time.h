#pragma once

#include "platform/foundation/ModelProperties.h"

#include <QString>

// One flash-sale session: its label, its state text and its start and end (seconds since 1970).
class App_Miaosha_Time
{
public:
    QString end_time;
    QString start_time;
    QString time;
    QString str;

    static const ModelProperties<App_Miaosha_Time>& properties();
};
