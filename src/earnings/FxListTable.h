#pragma once

#include "platform/foundation/ModelMapper.h"
#include "platform/ui/TableViewDataSource.h"
#include "service/XYNetworkAPI.h"

#include <QJsonObject>
#include <QList>
#include <QObject>
#include <QRect>
#include <QStringList>
#include <QVariantMap>
#include <functional>

class JsonValue;
class PagedList;
class RefreshFooter;
class RefreshHeader;
class TableView;
class TableViewCell;

// A distribution list: pages of rows from one request, a pull-down that asks for the first page
// again, one row per section with a gap above it, cells only for the rows in view. The table goes on
// screen with the first page that brings rows; an empty first page leaves the screen white with its
// empty text.
class FxListTable : public QObject, public TableViewDataSource
{
    Q_OBJECT

public:
    // How a row looks: a new cell, and the cell filled from a row's reply object.
    struct Cells
    {
        std::function<TableViewCell*(QWidget* parent)> make;
        std::function<void(TableViewCell* cell, const QJsonObject& row)> fill;
    };
    // Cells of that class, each filled with setModel from the row mapped to the model.
    template <typename Cell, typename Model> static Cells cellsOf()
    {
        return {[](QWidget* parent) { return new Cell(parent); },
                [](TableViewCell* cell, const QJsonObject& row) {
                    static_cast<Cell*>(cell)->setModel(ModelMapper::fill<Model>(row));
                }};
    }

    struct Options
    {
        QString request;
        // Sent with every page besides "p", "token", "time" and "sign".
        QVariantMap fields;
        QStringList rowsPath{QStringLiteral("data")};
        QString emptyText;
        int rowHeight = 0;
        // Above each row.
        int sectionGap = 0;
    };

    FxListTable(QWidget* parent, const QRect& frame, Options options, Cells cells);

    TableView* tableView() const { return table_; }
    RefreshHeader* refreshHeader() const { return header_; }
    PagedList* pages() const { return pages_; }
    RefreshFooter* footer() const;
    int rowCount() const { return static_cast<int>(rows_.size()); }

    void reload();

    int tableViewNumberOfRowsInSection(TableView* tableView, int section) override;
    TableViewCell* tableViewCellForRowAtIndexPath(TableView* tableView, int row) override;

private:
    void sendPage(int page, XYNetworkAPI::SuccessBlock onReply, XYNetworkAPI::FailureBlock onFailure);
    void showRows(const QList<JsonValue>& rows, bool replace);

    Options options_;
    Cells cells_;
    TableView* table_ = nullptr;
    RefreshHeader* header_ = nullptr;
    PagedList* pages_ = nullptr;
    QList<QJsonObject> rows_;
};
