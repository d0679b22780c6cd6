#pragma once

#include "platform/foundation/ModelProperties.h"

#include <QString>

// The distribution centre's header: the user's name, commissions and the day the user joined. Every value a
// text.
class FXCenterInfoModel
{
public:
    QString head_img;
    QString nickname;
    QString commission;
    QString lj_commission;
    QString time;

    static const ModelProperties<FXCenterInfoModel>& properties();
};
