#pragma once

#include "kit/SuperViewController.h"
#include "platform/ui/SegmentedPageController.h"

// The shopping-rebate tab (scene "RebatesVC" of the storyboard "ShopRebates"): 淘宝返利 and 商城返利
// under a segmented control, the pages being the scenes "TBRebatesVC" and "ShopRebatesVC".
class RebatesViewController : public SegmentedPageController<SuperViewController>
{
    Q_OBJECT

public:
    static inline const QStringList kSegmentTitles = {QStringLiteral("淘宝返利"), QStringLiteral("商城返利")};

    RebatesViewController();

protected:
    // A tab's first screen: no back button.
    void initNavView() override {}
    void viewWillAppear(bool animated) override;
};
