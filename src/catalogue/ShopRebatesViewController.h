#pragma once

#include "kit/SuperViewController.h"

// The mall-rebates page (scene "ShopRebatesVC" of the storyboard "ShopRebates").
class ShopRebatesViewController : public SuperViewController
{
    Q_OBJECT

public:
    // The list kind its opener asks for.
    int type() const { return type_; }
    void setType(int type) { type_ = type; }

private:
    int type_ = 0;
};
