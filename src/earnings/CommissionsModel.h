#pragma once

#include "platform/foundation/ModelProperties.h"

#include <QString>

// The user's four commission amounts of the commission summary. Every value a text.
class CommissionsModel
{
public:
    QString ky_commission;
    QString ddz_commission;
    QString success_commission;
    QString wjs_commission;

    static const ModelProperties<CommissionsModel>& properties();
};
