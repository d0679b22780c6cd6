#pragma once

#include "platform/ui/ViewController.h"

// The shopping-rebate tab (scene "RebatesVC" of the storyboard "ShopRebates").
class RebatesViewController : public ViewController
{
    Q_OBJECT

public:
    RebatesViewController();
};
