#pragma once

#include "platform/foundation/ModelProperties.h"

#include <QString>

// A member of the user's distribution team. Every value a text.
class MyTeamModel
{
public:
    QString id;
    QString nickname;
    QString phone;
    QString time;
    QString reg_time;
    QString j_commission;
    QString count;

    static const ModelProperties<MyTeamModel>& properties();
};
