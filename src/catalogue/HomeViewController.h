#pragma once

#include "kit/SuperViewController.h"

// The home tab.
class HomeViewController : public SuperViewController
{
    Q_OBJECT

public:
    HomeViewController();

protected:
    // The first screen of its tab has nothing to go back to.
    void initNavView() override {}
};
