#include "sandbox/Routes.h"

#include "sandbox/catalogue/CatalogueRoutes.h"
#include "sandbox/goods/GoodsRoutes.h"
#include "sandbox/pages/PageRoutes.h"
#include "sandbox/startup/StartupRoutes.h"

namespace Routes {

void installAll(Router& router, ImageLibrary& images)
{
    StartupRoutes::install(router, images);
    CatalogueRoutes::install(router, images);
    GoodsRoutes::install(router, images);
    PageRoutes::install(router);
}

} // namespace Routes
