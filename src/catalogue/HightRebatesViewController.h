#pragma once

#include "platform/ui/ViewController.h"

// The high-rebate tab (scene "SecondVC" of the storyboard "Main").
class HightRebatesViewController : public ViewController
{
    Q_OBJECT

public:
    HightRebatesViewController();
};
