#pragma once

#include "platform/foundation/ModelProperties.h"

#include <QString>

// One hot keyword of "act=api&ctrl=getkeyword".
class keywordModel
{
public:
    QString id;
    QString name;
    // "1" marks a featured keyword.
    QString highlight;
    qint64 success = 0;
    QString msg;

    static const ModelProperties<keywordModel>& properties();
};
