#pragma once

#include "catalogue/BrandSaleListViewController.h"

// The brand-sale list (scene "BrandVC" of the storyboard "MainStoryboard"). The home menu pushes it;
// a notification presents it in a navigation controller of its own after storing "1" under
// "fromNoti", and then its back button dismisses that controller and stores "0".
class BrandListTBViewController : public BrandSaleListViewController
{
    Q_OBJECT

public:
    // "1" while a list presented from a notification is on screen, "0" once it was dismissed.
    static inline const QString kFromNoti = QStringLiteral("fromNoti");
    static inline const QString kTitle = QStringLiteral("品牌特卖");
    // The bar button that opens the brands on sale now and those to come on two pages.
    static inline const QString kCalendarText = QStringLiteral("品牌日历");

    BrandListTBViewController();

protected:
    void viewDidLoad() override;
    void initNavView() override;
    void LeftBtnMethod() override;

private:
    void openCalendar();
};
