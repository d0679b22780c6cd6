#pragma once

#include "catalogue/BrandSaleListViewController.h"

// The brands whose sale is still to come, the second page of the brand-sale container; their goods
// page counts down to the start.
class WillViewController : public BrandSaleListViewController
{
    Q_OBJECT

public:
    static inline const QString kTitle = QStringLiteral("即将开抢");

    WillViewController();
};
