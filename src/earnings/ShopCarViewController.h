#pragma once

#include "kit/SuperViewController.h"

// The cart page: the trade SDK's cart, pushed over this screen when it first appears. The orders paid
// in a trade finished there are recorded for their rebates. Each opening makes a page of its own;
// once the user comes back from the cart, the page leaves too, so the back button returns to where
// the cart was opened.
class ShopCarViewController : public SuperViewController
{
    Q_OBJECT

public:
    ShopCarViewController();

    void myCartsPage();

protected:
    void viewDidAppear(bool animated) override;

private:
    bool cartShown_ = false;
};
