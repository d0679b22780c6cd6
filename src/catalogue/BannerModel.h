#pragma once

#include "platform/foundation/ModelProperties.h"

#include <QString>

// A slide of the home banner, from "act=api&ctrl=getSlides".
class BannerModel
{
public:
    qint64 success = 0;
    QString msg;
    QString img;
    QString title;
    // The page a tap on the slide opens.
    QString url;
    QString slide_id;

    static const ModelProperties<BannerModel>& properties();
};
