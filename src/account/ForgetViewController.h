#pragma once

#include "kit/SuperViewController.h"

// The password reset.
class ForgetViewController : public SuperViewController
{
    Q_OBJECT
};
