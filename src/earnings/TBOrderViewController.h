#pragma once

#include "earnings/OrderMessageBaseURL.h"
#include "earnings/OrderOpenRule.h"
#include "earnings/OrderPagerViewController.h"

// The Taobao orders "淘宝订单" (scene "TBOrderVC"), which also loads the order-message page hidden.
class TBOrderViewController : public OrderPagerViewController
{
    Q_OBJECT

public:
    static inline const QString kOrderMessagePage =
        QStringLiteral("mod=base&act=ordermessage&ctrl=getOrderMsg");

    TBOrderViewController()
        : OrderPagerViewController(QStringLiteral("淘宝订单"), OrderOpenRule::kTaobaoOrders,
                                   kOrderMessageBaseURL() + kOrderMessagePage)
    {
    }
};
