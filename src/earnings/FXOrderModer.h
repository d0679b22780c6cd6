#pragma once

#include "platform/foundation/ModelProperties.h"

#include <QString>

// An order that earns the user distribution commission. Every value a text.
class FXOrderModer
{
public:
    QString id;
    QString returnstatus;
    QString uid;
    QString phone;
    QString createDate;
    QString return_commission;
    QString time;
    QString type;
    QString lv;
    QString orderId;
    QString commission;
    QString nickname;
    QString status;

    static const ModelProperties<FXOrderModer>& properties();
};
