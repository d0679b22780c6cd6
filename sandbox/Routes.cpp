/*
 * Registers every sandbox area's request handlers on one router in a fixed sequence, with one call
 * for each of the twenty-five areas. Areas that serve pictures also get the image library; the
 * others take the router alone.
 */
#include "sandbox/Routes.h"

#include "sandbox/account/LoginRoutes.h"
#include "sandbox/account/RegisterRoutes.h"
#include "sandbox/area/AreaRoutes.h"
#include "sandbox/brands/BrandRoutes.h"
#include "sandbox/catalogue/CatalogueRoutes.h"
#include "sandbox/distribution/FxRoutes.h"
#include "sandbox/feedback/FeedbackRoutes.h"
#include "sandbox/flashsale/FlashSaleRoutes.h"
#include "sandbox/footprints/FootPrintRoutes.h"
#include "sandbox/goods/GoodsRoutes.h"
#include "sandbox/likes/LikeRoutes.h"
#include "sandbox/market/MarketRoutes.h"
#include "sandbox/messages/MessageRoutes.h"
#include "sandbox/orders/OrderPageRoutes.h"
#include "sandbox/orders/OrderRecordRoutes.h"
#include "sandbox/orders/RebateOrderRoutes.h"
#include "sandbox/pages/PageRoutes.h"
#include "sandbox/profile/ProfileRoutes.h"
#include "sandbox/promotion/PromotionRoutes.h"
#include "sandbox/search/SearchRoutes.h"
#include "sandbox/shake/ShakeRoutes.h"
#include "sandbox/simulator/SimulatorRoutes.h"
#include "sandbox/social/SocialRoutes.h"
#include "sandbox/startup/StartupRoutes.h"
#include "sandbox/wap/WapRoutes.h"

namespace Routes {

void installAll(Router& router, ImageLibrary& images)
{
    // Seven areas get the image library as well as the router: start-up, catalogue, goods, market,
    // brands, social and promotion.
    StartupRoutes::install(router, images);
    CatalogueRoutes::install(router, images);
    GoodsRoutes::install(router, images);
    PageRoutes::install(router);
    MarketRoutes::install(router, images);
    WapRoutes::install(router);
    // The three order areas come together: recording orders, rebate orders and the order pages.
    OrderRecordRoutes::install(router);
    RebateOrderRoutes::install(router);
    OrderPageRoutes::install(router);
    LikeRoutes::install(router);
    FootPrintRoutes::install(router);
    // Password login comes here. Registration, with its code sending and checking, comes next.
    LoginRoutes::install(router);
    RegisterRoutes::install(router);
    ProfileRoutes::install(router);
    AreaRoutes::install(router);
    SearchRoutes::install(router);
    SimulatorRoutes::install(router);
    MessageRoutes::install(router);
    FeedbackRoutes::install(router);
    FlashSaleRoutes::install(router);
    BrandRoutes::install(router, images);
    SocialRoutes::install(router, images);
    // Distribution takes the router alone, even though registration writes referrers into its
    // tree.
    FxRoutes::install(router);
    ShakeRoutes::install(router);
    PromotionRoutes::install(router, images);
}

} // namespace Routes
