/*
 * Registers the start-up routes and the three images they refer to: the launch picture, the app
 * logo and the placeholder. Each image is drawn through the SampleArt function given to
 * ImageLibrary, under a name that imageUrl turns into an address. getStartPic lists only the
 * launch picture. getSet builds its links from the context's base address, so they follow wherever
 * the sandbox is served. install also registers the store routes, whose page and app id getSet
 * names.
 */
#include "sandbox/startup/StartupRoutes.h"

#include "sandbox/core/Router.h"
#include "sandbox/core/SandboxContext.h"
#include "sandbox/images/SampleArt.h"
#include "sandbox/startup/AppStoreRoutes.h"

#include <QJsonArray>
#include <QJsonObject>

namespace StartupRoutes {

namespace {
const QString kAppName = QStringLiteral("省钱返利");
const QString kLaunch = QStringLiteral("launch");
const QString kLogo = QStringLiteral("logo");
const QString kDefault = QStringLiteral("default");

ApiReply getStartPic(const ApiRequest& request)
{
    // An array with a single address, the launch picture's.
    const QJsonArray pictures{request.context().imageUrl(kLaunch)};
    return ApiReply::success(QJsonObject{{QStringLiteral("img"), pictures}});
}

// The twelve settings the client copies into its user defaults. "checkVersion" names the version
// under store review: the client at 1.0.0 is not it, so it shows its full interface.
ApiReply getSet(const ApiRequest& request)
{
    const SandboxContext& context = request.context();
    // AppStoreUrl and ContactUs are the base address followed directly by a route's query.
    // AppleAppID and the store page come from AppStoreRoutes, so the version check and the store
    // link agree with the look-up route.
    return ApiReply::success(QJsonObject{
        {QStringLiteral("TaoKePid"), QStringLiteral("mm_26381042_15820307_60286148")},
        {QStringLiteral("AppStoreUrl"),
         QString(context.baseAddress() + QLatin1String(AppStoreRoutes::kStorePage))},
        {QStringLiteral("AppleAppID"), QString::fromLatin1(AppStoreRoutes::kAppleAppID)},
        {QStringLiteral("ContactUs"),
         QString(context.baseAddress() + QStringLiteral("mod=wap&act=other&ctrl=kefu"))},
        {QStringLiteral("ContactPhone"), QStringLiteral("400-820-6688")},
        {QStringLiteral("defaultImg"), context.imageUrl(kDefault)},
        {QStringLiteral("AppDisplayName"), kAppName},
        {QStringLiteral("AppLogo"), context.imageUrl(kLogo)},
        {QStringLiteral("CompanyName"), QStringLiteral("杭州省钱网络科技有限公司")},
        {QStringLiteral("CustomUnit"), QStringLiteral("元")},
        {QStringLiteral("extendreg"), QStringLiteral("1")},
        {QStringLiteral("checkVersion"), QStringLiteral("1.0.1")},
    });
}
} // namespace

void install(Router& router, ImageLibrary& images)
{
    router.add(QStringLiteral("act=api&ctrl=getstartpic"), &getStartPic, Signing::None, SuccessType::Text);
    router.add(QStringLiteral("mod=appapi&act=appset&ctrl=getset"), &getSet, Signing::Required,
               SuccessType::Number);
    AppStoreRoutes::install(router);

    // These image names are the ones the handlers above pass to imageUrl.
    images.add(kLaunch,
               [] { return SampleArt::launchPicture(kAppName, QStringLiteral("领券购物 省钱又返利")); });
    // The logo is drawn from the first character of the app name.
    images.add(kLogo, [] { return SampleArt::appLogo(kAppName.left(1)); });
    images.add(kDefault, &SampleArt::placeholder);
}

} // namespace StartupRoutes
