#pragma once

#include "platform/ui/ViewController.h"

class FxListTable;

// "团队成员": the users the user invited, page after page.
class MyTeamViewController : public ViewController
{
    Q_OBJECT

public:
    MyTeamViewController();

    FxListTable* list() const { return list_; }

protected:
    void viewDidLoad() override;
    void viewWillDisappear(bool animated) override;

private:
    FxListTable* list_ = nullptr;
};
