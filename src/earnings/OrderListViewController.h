#pragma once

#include "earnings/OrderModel.h"
#include "kit/SuperViewController.h"
#include "platform/ui/TableViewDataSource.h"
#include "platform/ui/TableViewDelegate.h"
#include "service/XYNetworkAPI.h"

#include <QList>

class JsonValue;
class OrderListCell;
class PagedList;
class RefreshHeader;
class TableView;

// The rebate orders of one source ("type": 1 Taobao, 2 mall) in one settlement state ("statu": "0"
// all, "1" unsettled, "2" settled), one card per order, page by page from "act=api&ctrl=getOrder" by
// the paged-list rule; a pull-down reloads the first page. The pagers make three of them and set both
// before the screen loads. The table goes on screen with the first page that brings orders, and has
// cards only for the orders in view. A tapped order opens its good by the order-open rule.
class OrderListViewController : public SuperViewController,
                                public TableViewDataSource,
                                public TableViewDelegate
{
    Q_OBJECT

public:
    static inline const QString kEmptyText = QStringLiteral("未获取到返利订单，请稍后再查询~");
    static constexpr int kSectionHeaderHeight = 10;
    // The pager's title bar above the list.
    static constexpr int kPagerTitleBarHeight = 35;
    // Room below the last card in a navigation stack.
    static constexpr int kBottomInset = 64;

    int type() const { return type_; }
    void setType(int type) { type_ = type; }
    QString statu() const { return statu_; }
    void setStatu(const QString& statu) { statu_ = statu; }

    const QList<OrderModel>& dataArray() const { return dataArray_; }
    TableView* xy_TableView() const { return xy_TableView_; }
    PagedList* pages() const { return pages_; }
    // The card of the order at that index, or nullptr while it is out of view.
    OrderListCell* cellAt(int index) const;

    // Asks for the first page again, in place of the orders shown.
    void loadDateMethod();

    int tableViewNumberOfRowsInSection(TableView* tableView, int section) override;
    TableViewCell* tableViewCellForRowAtIndexPath(TableView* tableView, int row) override;
    void tableViewDidSelectRowAtIndexPath(TableView* tableView, int section) override;

protected:
    void viewDidLoad() override;

private:
    void initTableView();
    void sendPage(int page, XYNetworkAPI::SuccessBlock onReply, XYNetworkAPI::FailureBlock onFailure);
    void showRows(const QList<JsonValue>& rows, bool replace);

    int type_ = 1;
    QString statu_ = QStringLiteral("0");
    QList<OrderModel> dataArray_;
    TableView* xy_TableView_ = nullptr;
    RefreshHeader* header_ = nullptr;
    PagedList* pages_ = nullptr;
};
