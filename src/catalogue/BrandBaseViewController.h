#pragma once

#include "kit/SuperViewController.h"
#include "platform/ui/SegmentedPageController.h"

// The brand sales on two pages under a segmented control: the brands on sale now and those to come.
// Each page keeps its rows while the other shows.
class BrandBaseViewController : public SegmentedPageController<SuperViewController>
{
    Q_OBJECT

public:
    BrandBaseViewController();

protected:
    void viewWillAppear(bool animated) override;
};
