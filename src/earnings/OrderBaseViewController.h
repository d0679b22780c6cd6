#pragma once

#include "platform/ui/ViewController.h"

// The rebate orders by source (scene "OrderBaseVC" of the storyboard "OrderStoryboard").
class OrderBaseViewController : public ViewController
{
    Q_OBJECT

public:
    OrderBaseViewController() { setTitle(QStringLiteral("我的订单")); }
};
