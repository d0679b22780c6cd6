#pragma once

#include "platform/ui/PageMenu.h"

// "分销订单": the distribution orders in four pages by kind.
class FXOrderNavViewController : public PageMenu
{
    Q_OBJECT

public:
    FXOrderNavViewController();

protected:
    void viewDidLoad() override;

private:
    void setupChildVc();
};
