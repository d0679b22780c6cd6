#pragma once

#include "kit/SuperViewController.h"
#include "platform/foundation/ModelMapper.h"
#include "service/JsonValue.h"
#include "service/XYNetworkAPI.h"

#include <QList>

class PagedList;
class RefreshHeader;
class TableRows;
class TableView;
class TableViewCell;
struct GoodsItem;

// What the user's own goods lists share (favourites, foot prints): page after page of the user's
// goods from one request, a pull-down that reloads the first page, rows of one height that open their
// good by the goods-open rule. The table goes on screen with the first page that brings rows; until
// then the user sees the empty screen and the list's empty text. A failed page stops whichever
// spinner asked for it and leaves the rows shown.
class MyGoodsListViewController : public SuperViewController
{
    Q_OBJECT

public:
    TableView* xy_TableView() const { return xy_TableView_; }
    PagedList* pages() const { return pages_; }
    int rowCount() const { return modelCount(); }

    // Asks for the first page again, in place of the rows shown.
    void loadProductListMethod();
    void tableViewDidSelectRowAtIndexPath(int row);

protected:
    MyGoodsListViewController(const QString& title, QString request, QString emptyText);

    void viewDidLoad() override;
    // Keeps the models of the rows; `replace` when they take the place of those kept.
    virtual void keepRows(const QList<JsonValue>& rows, bool replace) = 0;
    virtual int modelCount() const = 0;
    // A new row; the list fills it for one row after another as it scrolls.
    virtual TableViewCell* makeCell(QWidget* parent) = 0;
    // Shows the model of that row on the cell.
    virtual void fillCell(TableViewCell* cell, int row) = 0;
    virtual GoodsItem goodsItemAt(int row) const = 0;

    template <MappedModel Model>
    static void keepModels(QList<Model>& models, const QList<JsonValue>& rows, bool replace)
    {
        if (replace)
            models.clear();
        for (const JsonValue& row : rows)
            models.append(ModelMapper::fill<Model>(row.raw().toObject()));
    }

private:
    void initTableView();
    void sendPage(int page, XYNetworkAPI::SuccessBlock onReply, XYNetworkAPI::FailureBlock onFailure);
    void showRows(const QList<JsonValue>& rows, bool replace);

    QString request_;
    QString emptyText_;
    TableView* xy_TableView_ = nullptr;
    RefreshHeader* header_ = nullptr;
    PagedList* pages_ = nullptr;
    TableRows* rows_ = nullptr;
};
