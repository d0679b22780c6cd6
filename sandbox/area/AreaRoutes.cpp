/*
 * Registers the three area requests, each answering with rows from the shared area table.
 */
#include "sandbox/area/AreaRoutes.h"

#include "sandbox/area/AreaTable.h"
#include "sandbox/core/Router.h"

namespace AreaRoutes {

namespace {
qint64 chosenId(const ApiRequest& request)
{
    // A missing or non-numeric id converts to 0 and is then looked up like any other id.
    return request.field(QStringLiteral("id")).toLongLong();
}
} // namespace

void install(Router& router)
{
    router.add(QStringLiteral("act=api&ctrl=getProvince"),
               [](const ApiRequest&) { return ApiReply::success(AreaTable::shared().provinces()); });
    router.add(QStringLiteral("act=api&ctrl=getCity"), [](const ApiRequest& request) {
        return ApiReply::success(AreaTable::shared().cities(chosenId(request)));
    });
    router.add(QStringLiteral("act=api&ctrl=getDistrict"), [](const ApiRequest& request) {
        return ApiReply::success(AreaTable::shared().districts(chosenId(request)));
    });
}

} // namespace AreaRoutes
