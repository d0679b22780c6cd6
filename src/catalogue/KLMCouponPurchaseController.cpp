#include "catalogue/KLMCouponPurchaseController.h"

void KLMCouponPurchaseController::viewDidLoad()
{
    SuperViewController::viewDidLoad();
    setTitle(QStringLiteral("领券购"));
}
