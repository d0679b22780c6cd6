#pragma once

#include "catalogue/BrandListModel.h"
#include "kit/SuperViewController.h"
#include "service/XYNetworkAPI.h"

#include <QList>

class JsonValue;
class PagedList;
class RefreshHeader;
class TableRows;
class TableView;
class BrandCell;

// What the brand-sale lists share (the main list, the current and the upcoming pages): brands page
// after page from "act=api&ctrl=getDp", a pull-down that reloads the first page, and a tapped brand
// pushed on its goods page. The lists differ in the sort they ask for, the "cate_id" the main list
// sends, their table's height and the sort the goods page counts down by.
class BrandSaleListViewController : public SuperViewController
{
    Q_OBJECT

public:
    static inline const QString kRequest = QStringLiteral("act=api&ctrl=getDp");
    static inline const QString kEmptyText = QStringLiteral("很抱歉，没有找到该类产品~");
    static constexpr int kBarsHeight = 64;

    TableView* xy_TableView() const { return xy_TableView_; }
    PagedList* pages() const { return pages_; }
    const QList<BrandListModel>& dataArray() const { return dataArray_; }
    // The rows in view, top down.
    QList<BrandCell*> rows() const;

    // Asks for the first page again, in place of the rows shown.
    void loadProductListMethod();
    void tableViewDidSelectRowAtIndexPath(int row);

protected:
    struct Kind
    {
        // Sent as "sort": 1 the brands on sale, 2 the brands to come.
        int sort = 1;
        // The main list also sends an empty "cate_id".
        bool sendsCateId = false;
        // How much shorter than the screen less the bars the table is.
        int tableShortening = 0;
        // The goods page's "sort" and "dp_type": which countdown it shows.
        int goodsSort = 0;
    };

    explicit BrandSaleListViewController(const Kind& kind);

    void viewDidLoad() override;

private:
    void initTableView();
    void sendPage(int page, const XYNetworkAPI::SuccessBlock& onReply,
                  const XYNetworkAPI::FailureBlock& onFailure);
    void showRows(const QList<JsonValue>& rows, bool replace);

    Kind kind_;
    TableView* xy_TableView_ = nullptr;
    PagedList* pages_ = nullptr;
    QList<BrandListModel> dataArray_;
    TableRows* rows_ = nullptr;
};
