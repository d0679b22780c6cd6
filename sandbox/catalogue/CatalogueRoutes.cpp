#include "sandbox/catalogue/CatalogueRoutes.h"

#include "sandbox/brands/BrandRoutes.h"
#include "sandbox/catalogue/Banners.h"
#include "sandbox/catalogue/CategoryTree.h"
#include "sandbox/catalogue/GoodsListQuery.h"
#include "sandbox/catalogue/MallRoutes.h"
#include "sandbox/catalogue/QuickMenu.h"
#include "sandbox/catalogue/SampleCategories.h"
#include "sandbox/core/Router.h"
#include "sandbox/core/SandboxContext.h"
#include "sandbox/goods/GoodsCatalogue.h"
#include "sandbox/likes/RebatesListReply.h"

#include <QJsonObject>

namespace CatalogueRoutes {

namespace {
ApiReply getSlides(const ApiRequest& request)
{
    return ApiReply::success(Banners::records(request.context()));
}

ApiReply getIcon(const ApiRequest& request)
{
    return ApiReply::success(QuickMenu::records(request.context()));
}

// Type 5 (find-goods block) and 4 (category tab, sent as "Type") list the seven categories; type 3
// (home title bar) and the pagers' types put the featured entry first, so that the find-goods tile n
// opens page n of a pager.
ApiReply getCates(const ApiRequest& request)
{
    const QString type =
        request.fields().value(QStringLiteral("type"), request.field(QStringLiteral("Type")));
    QList<SampleCategory> categories = SampleCategories::all();
    if (type != QLatin1String("5") && type != QLatin1String("4"))
        categories.prepend(SampleCategories::featured());
    return ApiReply::success(SampleCategories::records(categories, request.context()));
}

// Ten goods to a page, the last page shorter, then none. A brand sale's goods are the brand's.
ApiReply getGoods(const ApiRequest& request)
{
    if (request.fields().contains(QStringLiteral("dp_id")))
        return BrandRoutes::brandGoods(request);
    const QList<const SampleGood*> goods =
        GoodsCatalogue::shared().find(GoodsListQuery::read(request.fields()));
    const QList<const SampleGood*> page =
        GoodsCatalogue::page(goods, request.field(QStringLiteral("p")).trimmed().toInt());
    return RebatesListReply::forPage(request, page);
}
} // namespace

void install(Router& router, ImageLibrary& images)
{
    router.add(QStringLiteral("act=api&ctrl=getSlides"), &getSlides);
    router.add(QStringLiteral("act=api&ctrl=getIcon"), &getIcon);
    router.add(QStringLiteral("act=api&ctrl=getCates"), &getCates);
    router.add(QStringLiteral("act=api&ctrl=getgoods"), &getGoods);
    MallRoutes::install(router, images);

    Banners::addPictures(images);
    QuickMenu::addIcons(images);
    SampleCategories::addPictures(images);
    CategoryTree::install(router, images);
}

} // namespace CatalogueRoutes
