#pragma once

#include "platform/ui/PageMenu.h"
#include "platform/ui/WebView.h"

#include <QPointer>
#include <optional>

class JsonValue;

// The orders of one source under three tabs: "全部", "未结算(n)" and "已结算(n)". When its view loads
// it counts the unsettled orders, then the settled ones ("act=api&ctrl=getOrder" without a page), and
// only then makes the tabs, each an order list. A count the service refuses shows the service's
// message, and the tabs come without numbers; a count lost on the way leaves no tabs. The counts are
// asked again only when the orders have changed (reloadOrders): the tabs then take the new numbers and
// the lists already shown ask for their first page again.
class OrderPagerViewController : public PageMenu
{
    Q_OBJECT

public:
    static constexpr int kTitleBarHeight = 35;
    static constexpr int kTitleFontSize = 16;
    static constexpr int kUnsettled = 1;
    static constexpr int kSettled = 2;

    int type() const { return type_; }
    // The counts in the tab titles; nothing before they came, or when the service refused them.
    std::optional<qint64> status1Num() const { return status1Num_; }
    std::optional<qint64> status2Num() const { return status2Num_; }
    // The hidden page the pager loads, if it loads one.
    WebView* webView() const { return webView_; }

    void getStatus1NumMethod();
    void getStatus2NumMethod();
    // Makes the three tabs from the counts so far, or, when they are there, titles them anew and
    // reloads their lists.
    void setupChildVc();
    // Counts and lists the orders again; a pager not yet shown does that when it first shows.
    void reloadOrders();

protected:
    // A hidden page address (empty for none) to load with the view.
    OrderPagerViewController(const QString& title, int type, QString hiddenPage = {});
    void viewDidLoad() override;

private:
    using CountBlock = std::function<void(qint64 count)>;
    void countOrders(int statu, CountBlock counted);
    static QString tabTitle(const QString& title, std::optional<qint64> count);

    int type_;
    QString hiddenPage_;
    std::optional<qint64> status1Num_;
    std::optional<qint64> status2Num_;
    QPointer<WebView> webView_;
};
