/*
 * A brand-sale list built with its own Kind, titled kTitle.
 */
#include "catalogue/WillViewController.h"

WillViewController::WillViewController() : BrandSaleListViewController(Kind{2, false, 0, 2})
{
    setTitle(kTitle);
}
