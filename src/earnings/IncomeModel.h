#pragma once

#include "platform/foundation/ModelProperties.h"

#include <QString>

// The user's distribution income: the headline amount and the commission of each level. Every value a text.
class IncomeModel
{
public:
    QString money0;
    QString money1;
    QString money2;
    QString money3;

    static const ModelProperties<IncomeModel>& properties();
};
