#pragma once

#include "kit/SuperViewController.h"

// The registration with a phone number.
class RegisterViewController : public SuperViewController
{
    Q_OBJECT
};
