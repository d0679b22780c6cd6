#pragma once

#include "kit/SuperViewController.h"

// The code scanner.
class lhScanQCodeViewController : public SuperViewController
{
    Q_OBJECT

public:
    lhScanQCodeViewController();
};
