#pragma once

#include "service/XYNetworkAPI.h"

#include <QJsonObject>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QRect>
#include <QStringList>
#include <QVariantMap>
#include <functional>

class JsonValue;
class PagedList;
class RefreshFooter;
class RefreshHeader;
class TableView;

// A distribution list: pages of rows from one request, a pull-down that asks for the first page
// again, one row per section with a gap above it. The table goes on screen with the first page that
// brings rows; an empty first page leaves the screen white with its empty text.
class FxListTable : public QObject
{
    Q_OBJECT

public:
    // A row's view, filled from its reply object.
    using CellFactory = std::function<QWidget*(const QJsonObject& row, QWidget* parent)>;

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

    FxListTable(QWidget* parent, const QRect& frame, Options options, CellFactory factory);

    TableView* tableView() const { return table_; }
    RefreshHeader* refreshHeader() const { return header_; }
    PagedList* pages() const { return pages_; }
    RefreshFooter* footer() const;
    int rowCount() const { return static_cast<int>(rows_.size()); }

    void reload();

private:
    void sendPage(int page, XYNetworkAPI::SuccessBlock onReply, XYNetworkAPI::FailureBlock onFailure);
    void showRows(const QList<JsonValue>& rows, bool replace);
    void layoutRows();

    Options options_;
    CellFactory factory_;
    TableView* table_ = nullptr;
    RefreshHeader* header_ = nullptr;
    PagedList* pages_ = nullptr;
    QList<QJsonObject> rows_;
    QList<QPointer<QWidget>> cells_;
};
