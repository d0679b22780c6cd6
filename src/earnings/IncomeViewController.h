/*
 * Declares the income page, which is the data source of its own table. model_ holds the last
 * reply, and both the header and the rows read from it. table_ and header_ stay null until
 * viewDidLoad builds them.
 */
#pragma once

#include "earnings/IncomeModel.h"
#include "platform/ui/TableViewDataSource.h"
#include "platform/ui/ViewController.h"

class IncomeHeaderCell;
class TableView;

// "收益统计": the headline income and the commission of each of the three levels.
class IncomeViewController : public ViewController, public TableViewDataSource
{
    Q_OBJECT

public:
    IncomeViewController();

    const IncomeModel& model() const { return model_; }

    int tableViewNumberOfRowsInSection(TableView* tableView, int section) override;
    TableViewCell* tableViewCellForRowAtIndexPath(TableView* tableView, int row) override;

protected:
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void viewWillDisappear(bool animated) override;

private:
    void initTableView();
    void getFXInfoMethod();
    void reloadData();

    IncomeModel model_;
    TableView* table_ = nullptr;
    IncomeHeaderCell* header_ = nullptr;
};
