#pragma once

#include "earnings/ButtonClickDelegate.h"
#include "earnings/FXCellClickDelegate.h"
#include "earnings/FXCenterInfoModel.h"
#include "platform/ui/ViewController.h"

class DisCenterFirstCell;
class TableView;

// "分销中心": the user's commission header and the four-tile menu, from which every distribution
// screen is pushed.
class DisCenterViewController : public ViewController, public FXCellClickDelegate, public ButtonClickDelegate
{
    Q_OBJECT

public:
    DisCenterViewController();

    const FXCenterInfoModel& model() const { return model_; }

    // 0 income, 1 team, 2 orders, 3 QR code.
    void OnTapFXMenuView(int index) override;
    // 1 the commission summary, 2 the commission sources.
    void ButtonClickMethod(int tag) override;

protected:
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void viewWillDisappear(bool animated) override;

private:
    void initTableView();
    void getFXInfoMethod();
    void push(std::unique_ptr<ViewController> screen);

    FXCenterInfoModel model_;
    TableView* xy_TableView_ = nullptr;
    DisCenterFirstCell* header_ = nullptr;
};
