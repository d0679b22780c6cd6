#pragma once

#include "kit/SuperViewController.h"

class FxListTable;

// One page of the distribution orders: the orders of one kind ("0" all, "1" unpaid, "2" paid,
// "3" completed), page after page.
class FXOrderListViewController : public SuperViewController
{
    Q_OBJECT

public:
    explicit FXOrderListViewController(QString type);

    const QString& type() const { return type_; }
    FxListTable* list() const { return list_; }

protected:
    void viewDidLoad() override;
    // A page of the container: the container's bar holds the back button.
    void initNavView() override {}

private:
    QString type_;
    FxListTable* list_ = nullptr;
};
