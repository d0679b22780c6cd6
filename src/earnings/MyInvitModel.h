#pragma once

#include "platform/foundation/ModelProperties.h"

#include <QString>

// An order of a friend the user invited, and the reward it brings the user.
class MyInvitModel
{
public:
    QString uid;
    double fcommission = 0;
    QString id;
    QString nickname;
    QString time;
    QString createDate;
    QString lv;
    QString orderStatus;

    static const ModelProperties<MyInvitModel>& properties();
};
