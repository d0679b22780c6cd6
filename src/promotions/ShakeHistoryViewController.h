#pragma once

#include "kit/SuperViewController.h"
#include "platform/ui/TableViewDataSource.h"
#include "promotions/ShakehistoryModel.h"

#include <QList>

class JsonValue;
class ShakeHistoryCell;
class TableView;

// The shake history "摇奖记录": every shake the service recorded for the user, in one unpaged list
// asked for once as the screen loads, rows only for the records in view. The table shows only once a
// reply has arrived.
class ShakeHistoryViewController : public SuperViewController, public TableViewDataSource
{
    Q_OBJECT

public:
    static inline const QString kRequest = QStringLiteral("act=api&ctrl=shakerecord");
    static inline const QString kEmptyText = QStringLiteral("请先去摇一摇才会有记录哦~");

    const QList<ShakehistoryModel>& dataArray() const { return dataArray_; }
    TableView* xy_TableView() const { return xy_TableView_; }
    // The row of the record, or nullptr while it is out of view.
    ShakeHistoryCell* cellAt(int row) const;

    int tableViewNumberOfRowsInSection(TableView* tableView, int section) override;
    TableViewCell* tableViewCellForRowAtIndexPath(TableView* tableView, int row) override;

protected:
    void viewDidLoad() override;

private:
    void loadProductListMethod();
    void showRecords(const JsonValue& data);
    void initTableView();

    QList<ShakehistoryModel> dataArray_;
    TableView* xy_TableView_ = nullptr;
};
