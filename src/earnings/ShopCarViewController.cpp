#include "earnings/ShopCarViewController.h"

#include "kit/OrderRecorder.h"
#include "platform/sdk/TradeSdk.h"
#include "platform/ui/NavigationController.h"

ShopCarViewController::ShopCarViewController()
{
    setTitle(QStringLiteral("购物车"));
}

void ShopCarViewController::myCartsPage()
{
    TradeShowParams params;
    params.openType = 0;
    TradeSdk::shared().show(
        this, TradePage::myCartsPage(), params,
        [](const TradeResult& result) { OrderRecorder::recordPaidOrders(result); },
        [](const TradeError& error) { OrderRecorder::recordOrderIdList(error); });
    cartShown_ = true;
}

// The cart goes over the page once the page is on its stack; back from the cart there is nothing left
// to see here.
void ShopCarViewController::viewDidAppear(bool animated)
{
    SuperViewController::viewDidAppear(animated);
    if (!cartShown_) {
        myCartsPage();
        return;
    }
    if (NavigationController* navigation = navigationController())
        navigation->popViewController(false);
}
