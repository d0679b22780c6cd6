#pragma once

#include "kit/SuperViewController.h"
#include "promotions/ShakehistoryModel.h"

#include <QList>
#include <QPointer>

class JsonValue;
class ShakeHistoryCell;
class TableView;

// The shake history "摇奖记录": every shake the service recorded for the user, in one unpaged list
// asked for once as the screen loads. The table shows only once a reply has arrived.
class ShakeHistoryViewController : public SuperViewController
{
    Q_OBJECT

public:
    static inline const QString kRequest = QStringLiteral("act=api&ctrl=shakerecord");
    static inline const QString kEmptyText = QStringLiteral("请先去摇一摇才会有记录哦~");

    const QList<ShakehistoryModel>& dataArray() const { return dataArray_; }
    TableView* xy_TableView() const { return xy_TableView_; }
    ShakeHistoryCell* cellAt(int row) const;

protected:
    void viewDidLoad() override;

private:
    void loadProductListMethod();
    void showRecords(const JsonValue& data);
    void initTableView();
    void reloadData();

    QList<ShakehistoryModel> dataArray_;
    TableView* xy_TableView_ = nullptr;
    QList<QPointer<ShakeHistoryCell>> rows_;
};
