#pragma once

#include "kit/SuperViewController.h"

// The user's promotion link and QR code with sharing.
class FXQRCodeViewController : public SuperViewController
{
    Q_OBJECT

public:
    FXQRCodeViewController() { setTitle(QStringLiteral("我的二维码")); }
};
