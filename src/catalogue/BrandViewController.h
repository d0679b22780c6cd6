#pragma once

#include "catalogue/BrandSaleListViewController.h"

// The brands on sale now ("品牌热卖"), the first page of the brand-sale container.
class BrandViewController : public BrandSaleListViewController
{
    Q_OBJECT

public:
    static inline const QString kTitle = QStringLiteral("品牌热卖");

    BrandViewController();
};
