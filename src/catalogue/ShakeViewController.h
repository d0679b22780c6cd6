#pragma once

#include "kit/SuperViewController.h"

// The shake-for-goods screen.
class ShakeViewController : public SuperViewController
{
    Q_OBJECT

protected:
    // Titles itself, whatever its opener called it.
    void viewDidLoad() override;
};
