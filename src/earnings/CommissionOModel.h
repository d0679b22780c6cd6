#pragma once

#include "platform/foundation/ModelProperties.h"

#include <QString>

// A record the user's commission came from. Every value a text.
class CommissionOModel
{
public:
    QString orderId;
    QString uid;
    QString lv;
    QString time;
    QString return_commission;
    QString nickname;

    static const ModelProperties<CommissionOModel>& properties();
};
