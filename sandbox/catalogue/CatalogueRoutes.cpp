#include "sandbox/catalogue/CatalogueRoutes.h"

#include "sandbox/catalogue/QuickMenu.h"
#include "sandbox/catalogue/SampleCategories.h"
#include "sandbox/core/Router.h"

namespace CatalogueRoutes {

namespace {
ApiReply getIcon(const ApiRequest& request)
{
    return ApiReply::success(QuickMenu::records(request.context()));
}

// Type 5 (find-goods block) and 4 (category tab, sent as "Type") list the seven categories; type 3
// (home title bar) and the pagers' types put the featured entry first.
ApiReply getCates(const ApiRequest& request)
{
    const QString type =
        request.fields().value(QStringLiteral("type"), request.field(QStringLiteral("Type")));
    QList<SampleCategory> categories = SampleCategories::all();
    if (type != QLatin1String("5") && type != QLatin1String("4"))
        categories.prepend(SampleCategories::featured());
    return ApiReply::success(SampleCategories::records(categories, request.context()));
}
} // namespace

void install(Router& router, ImageLibrary& images)
{
    router.add(QStringLiteral("act=api&ctrl=getIcon"), &getIcon);
    router.add(QStringLiteral("act=api&ctrl=getCates"), &getCates);

    QuickMenu::addIcons(images);
    SampleCategories::addPictures(images);
}

} // namespace CatalogueRoutes
