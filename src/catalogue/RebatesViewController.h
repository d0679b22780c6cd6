#pragma once

#include "platform/ui/ViewController.h"

// The shopping-rebate tab (scene "RebatesVC" of the storyboard "ShopRebates"): it holds the mall
// rebates page (scene "ShopRebatesVC"), which fills it.
class RebatesViewController : public ViewController
{
    Q_OBJECT

public:
    RebatesViewController();

protected:
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void loadChildViews() override;
    void layoutChildViews() override;
};
