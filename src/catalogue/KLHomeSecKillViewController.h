#pragma once

#include "kit/SuperViewController.h"

// The flash-sale screen.
class KLHomeSecKillViewController : public SuperViewController
{
    Q_OBJECT
};
