/*
 * Names the mall-orders pager and gives it the mall orders' open rule; everything else comes from
 * OrderPagerViewController.
 */
#pragma once

#include "earnings/OrderOpenRule.h"
#include "earnings/OrderPagerViewController.h"

// The mall orders "商城订单" (scene "ShopOrderVC").
class ShopOrderViewController : public OrderPagerViewController
{
    Q_OBJECT

public:
    ShopOrderViewController()
        : OrderPagerViewController(QStringLiteral("商城订单"), OrderOpenRule::kMallOrders)
    {
    }
};
