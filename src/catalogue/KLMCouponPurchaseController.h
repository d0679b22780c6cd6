#pragma once

#include "kit/SuperViewController.h"

// The coupon goods of one category, the page of the pager's coupon kind. Its list is built
// elsewhere; here it holds its category and its title.
class KLMCouponPurchaseController : public SuperViewController
{
    Q_OBJECT

public:
    // The "id" of a category row, sent as "cid"; set before the view loads.
    QString categoryId() const { return categoryId_; }
    void setCategoryId(const QString& categoryId) { categoryId_ = categoryId; }

protected:
    void viewDidLoad() override;

private:
    QString categoryId_;
};
