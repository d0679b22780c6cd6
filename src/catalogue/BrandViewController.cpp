/*
 * The current-sale page: sort 1, no cate_id, full-height table, goods sort 1.
 */
#include "catalogue/BrandViewController.h"

BrandViewController::BrandViewController() : BrandSaleListViewController(Kind{1, false, 0, 1})
{
    setTitle(kTitle);
}
