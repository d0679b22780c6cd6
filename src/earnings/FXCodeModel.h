#pragma once

#include "platform/foundation/ModelProperties.h"

#include <QString>

// The promotion page's reply: the user's promotion link and the address of its QR code picture.
class FXCodeModel
{
public:
    QString tg_url;
    QString qrcode_url;

    static const ModelProperties<FXCodeModel>& properties();
};
