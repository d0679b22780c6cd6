/*
 * Registers the mall routes: the two JSON lists come from SampleMalls, and a mall's own web page
 * is built by WapMallPage. The logos that the list records point to are added to the image library
 * at the same time.
 */
#include "sandbox/catalogue/MallRoutes.h"

#include "sandbox/catalogue/SampleMalls.h"
#include "sandbox/core/ApiRequest.h"
#include "sandbox/core/Router.h"
#include "sandbox/wap/WapMallPage.h"

namespace MallRoutes {

namespace {
ApiReply getMallAllianceCates(const ApiRequest&)
{
    return ApiReply::success(SampleMalls::categoryRecords());
}

// The category comes as "type".
ApiReply getMallAlliance(const ApiRequest& request)
{
    return ApiReply::success(
        SampleMalls::mallRecords(request.field(QStringLiteral("type")), request.context()));
}
} // namespace

void install(Router& router, ImageLibrary& images)
{
    router.add(QStringLiteral("act=api&ctrl=getmallalliancecates"), &getMallAllianceCates);
    router.add(QStringLiteral("act=api&ctrl=getmallalliance"), &getMallAlliance);
    // The page route is the only one given Signing::None; the JSON routes keep the router's
    // default signing.
    router.add(
        QStringLiteral("mod=wap&act=mall&ctrl=shop"),
        [](const ApiRequest& request) { return ApiReply::page(WapMallPage::html(request)); }, Signing::None);
    SampleMalls::addLogos(images);
}

} // namespace MallRoutes
