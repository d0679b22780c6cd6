#pragma once

#include "kit/SuperViewController.h"
#include "platform/ui/SegmentedPageController.h"
#include "platform/ui/WebView.h"

#include <QPointer>

// The rebate orders (scene "OrderBaseVC" of the storyboard "OrderStoryboard"): the Taobao orders and
// the mall orders under a segmented control in the bar, the pages being the scenes "TBOrderVC" and
// "ShopOrderVC"; a page loads when its segment is first chosen. The bar's right button "找回订单" opens
// the lost-order claim; after a claim the service took, the pages count and list their orders again
// when the screen shows again. With its view it loads the affiliate network's page, hidden.
class OrderBaseViewController : public SegmentedPageController<SuperViewController>
{
    Q_OBJECT

public:
    static inline const QString kAffiliatePage = QStringLiteral("mod=&act=duomai&ctrl=get&t=1");
    static inline const QString kFindOrderButtonName = QStringLiteral("findOrderButton");

    OrderBaseViewController();

    WebView* webView() const { return webView_; }
    void loadDateMethod();

protected:
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void initNavView() override;

private:
    void openFindOrder();

    QPointer<WebView> webView_;
    bool orderClaimed_ = false;
};
