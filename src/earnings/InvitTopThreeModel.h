#pragma once

#include "platform/foundation/ModelProperties.h"

#include <QString>

// An entry of the inviters' ranking.
class InvitTopThreeModel
{
public:
    QString id;
    QString nickname;
    QString count;
    int returnf = 0;

    static const ModelProperties<InvitTopThreeModel>& properties();
};
