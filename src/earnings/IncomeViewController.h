#pragma once

#include "earnings/IncomeModel.h"
#include "platform/ui/ViewController.h"

class IncomeDetailCell;
class IncomeHeaderCell;

// "收益统计": the headline income and the commission of each of the three levels.
class IncomeViewController : public ViewController
{
    Q_OBJECT

public:
    IncomeViewController();

    const IncomeModel& model() const { return model_; }

protected:
    void viewDidLoad() override;
    void viewWillDisappear(bool animated) override;

private:
    void initTableView();
    void getFXInfoMethod();
    void reloadData();

    IncomeModel model_;
    IncomeHeaderCell* header_ = nullptr;
    QList<IncomeDetailCell*> levels_;
};
