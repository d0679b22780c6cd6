#pragma once

#include "earnings/CommissionsModel.h"
#include "platform/ui/ViewController.h"

class CommissionCell;
class TableView;

// "我的佣金": the four commission amounts, then "我的支付宝" (the Alipay binding) and "规则说明" (the
// service's distribution rules).
class MyCommissionViewController : public ViewController
{
    Q_OBJECT

public:
    MyCommissionViewController();

    const CommissionsModel& model() const { return model_; }
    void tableViewDidSelectRow(int section, int row);

protected:
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void viewWillDisappear(bool animated) override;

private:
    void initTableView();
    void getFXInfoMethod();

    CommissionsModel model_;
    TableView* xy_TableView_ = nullptr;
    CommissionCell* summary_ = nullptr;
};
