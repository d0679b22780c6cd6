#pragma once

#include "catalogue/KLBuyProductModel.h"
#include "kit/SuperViewController.h"
#include "service/XYNetworkAPI.h"

#include <QList>

class JsonValue;
class KLBuyProductCell;
class PagedList;
class TableRows;
class TableView;

// The coupon goods of one category ("领券购"), a page of the pager's coupon kind: rows from
// "mod=appapi&act=yhq_goods&ctrl=yhq_goodslist", page after page until an empty page; a tapped row
// opens the good's coupon detail page.
class KLMCouponPurchaseController : public SuperViewController
{
    Q_OBJECT

public:
    static inline const QString kTitle = QStringLiteral("领券购");

    // The "id" of a category row, sent as "cid"; set before the view loads.
    QString categoryId() const { return categoryId_; }
    void setCategoryId(const QString& categoryId) { categoryId_ = categoryId; }

    // Asks for the first page again, in place of the rows shown.
    void apiRequestProducts();

    TableView* tableView() const { return tableView_; }
    PagedList* pages() const { return pages_; }
    const QList<KLBuyProductModel>& products() const { return products_; }
    // The rows in view, top down.
    QList<KLBuyProductCell*> rows() const;
    void tableViewDidSelectRowAtIndexPath(int row);

protected:
    void viewDidLoad() override;

private:
    void initTableView();
    void sendPage(int page, const XYNetworkAPI::SuccessBlock& onReply,
                  const XYNetworkAPI::FailureBlock& onFailure);
    void showRows(const QList<JsonValue>& rows, bool replace);

    QString categoryId_;
    TableView* tableView_ = nullptr;
    PagedList* pages_ = nullptr;
    QList<KLBuyProductModel> products_;
    TableRows* rows_ = nullptr;
};
