#include "sandbox/wap/WapRoutes.h"

#include "sandbox/core/Router.h"
#include "sandbox/wap/WapCoursePage.h"
#include "sandbox/wap/WapGenericPage.h"
#include "sandbox/wap/WapGoodsLinks.h"
#include "sandbox/wap/WapInvitationPage.h"
#include "sandbox/wap/WapJdItemPage.h"
#include "sandbox/wap/WapYiyuanPage.h"

namespace WapRoutes {

namespace {
using PageMaker = QString (*)(const ApiRequest&);

void addPage(Router& router, const QString& requestString, PageMaker make)
{
    router.add(
        requestString, [make](const ApiRequest& request) { return ApiReply::page(make(request)); },
        Signing::None);
}

// The other pages the app opens, until the router can send every "mod=wap&…" page here.
const char* const kGenericPages[] = {
    "mod=wap&act=help&ctrl=usehelp",        "mod=wap&act=help&ctrl=commproblem",
    "mod=wap&act=help&ctrl=fenxiao",        "mod=wap&act=memgrade&ctrl=grade",
    "mod=wap&act=paybalance&ctrl=integral", "mod=wap&act=drawals&ctrl=withdrawal",
    "mod=wap&act=drawals&ctrl=record",      "mod=wap&act=other&ctrl=incentiverules",
    "mod=wap&act=coupon&ctrl=take",
};
} // namespace

void install(Router& router)
{
    addPage(router, QStringLiteral("mod=wap&act=help&ctrl=course"), &WapCoursePage::html);
    addPage(router, QStringLiteral("mod=wap&act=yiyuanindex&ctrl=home"), &WapYiyuanPage::html);
    addPage(router, QStringLiteral("mod=wap&act=other&ctrl=invfriends1"), &WapInvitationPage::html);
    addPage(router, QString::fromLatin1(WapGoodsLinks::kJdItem), &WapJdItemPage::html);
    for (const char* page : kGenericPages)
        addPage(router, QString::fromLatin1(page), &WapGenericPage::html);
}

} // namespace WapRoutes
