#pragma once

#include "platform/foundation/ModelProperties.h"

#include <QString>

// One goods category of "act=api&ctrl=getCates".
class XYTitleModel
{
public:
    qint64 success = 0;
    QString msg;
    // Sent as "cid" by the goods requests.
    QString id;
    QString category_name;
    // A line of description.
    QString title;
    QString img1;
    // The second picture of the large tiles.
    QString img2;

    static const ModelProperties<XYTitleModel>& properties();
};
