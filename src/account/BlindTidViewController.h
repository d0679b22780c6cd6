#pragma once

#include "kit/SuperViewController.h"

// The phone binding after a social login whose account has no phone number.
class BlindTidViewController : public SuperViewController
{
    Q_OBJECT
};
