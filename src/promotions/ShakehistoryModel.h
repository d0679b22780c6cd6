#pragma once

#include "platform/foundation/ModelProperties.h"

#include <QString>

// One shake the service recorded for the user: an element of the "shakerecord" reply's list.
class ShakehistoryModel
{
public:
    QString audit_status;
    QString uid;
    QString time;
    QString id;
    QString data;
    QString status;
    QString type;
    QString info;

    static const ModelProperties<ShakehistoryModel>& properties();
};
