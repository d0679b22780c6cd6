/*
 * Registers the service's web pages on the router, all with Signing::None. Plain pages take only
 * the request and return HTML, which addPage wraps in a page reply. Account pages also receive the
 * ProfileLookup for the "token" query item. They may return either HTML or a full ApiReply, and
 * the two asReply overloads bring both to a reply. Any other "wap" request reaches the generic
 * page through the fallback.
 */
#include "sandbox/wap/WapRoutes.h"

#include "sandbox/core/Router.h"
#include "sandbox/wap/WapCoursePage.h"
#include "sandbox/wap/WapGenericPage.h"
#include "sandbox/wap/WapGoodsLinks.h"
#include "sandbox/wap/WapInvitationPage.h"
#include "sandbox/wap/WapJdItemPage.h"
#include "sandbox/wap/WapWithdrawalPage.h"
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
// Overloads are chosen by the page function's return type. HTML becomes a page reply, while a
// ready ApiReply passes through unchanged, which keeps apply()'s redirect intact.
ApiReply asReply(const QString& html)
{
    return ApiReply::page(html);
}

ApiReply asReply(ApiReply reply)
{
    return reply;
}

// Reply is deduced from the function pointer: QString for WapWithdrawalPage::records and ApiReply
// for WapWithdrawalPage::apply.
template <typename Reply>
using AccountPageMaker = Reply (*)(const ApiRequest&, const std::optional<ProfileLookup>&);

// A page of the user of the address's "token".
template <typename Reply>
void addAccountPage(Router& router, const QString& requestString, AccountPageMaker<Reply> make)
{
    router.add(
        requestString,
        [make](const ApiRequest& request) {
            // The lookup is built anew for each request from that request's own "token" query
            // item.
            return asReply(
                make(request, ProfileLookup::forToken(request, request.queryItem(QStringLiteral("token")))));
        },
        Signing::None);
}
} // namespace

void install(Router& router)
{
    addPage(router, QStringLiteral("mod=wap&act=help&ctrl=course"), &WapCoursePage::html);
    addPage(router, QStringLiteral("mod=wap&act=yiyuanindex&ctrl=home"), &WapYiyuanPage::html);
    addPage(router, QStringLiteral("mod=wap&act=other&ctrl=invfriends1"), &WapInvitationPage::html);
    addPage(router, QString::fromLatin1(WapGoodsLinks::kJdItem), &WapJdItemPage::html);
    addAccountPage(router, QStringLiteral("mod=wap&act=drawals&ctrl=apply"), &WapWithdrawalPage::apply);
    addAccountPage(router, QStringLiteral("mod=wap&act=drawals&ctrl=record"), &WapWithdrawalPage::records);
    // Every other page of the service's web side gets the generic page.
    router.addFallback(
        QStringLiteral("wap"),
        [](const ApiRequest& request) { return ApiReply::page(WapGenericPage::html(request)); },
        Signing::None);
}

} // namespace WapRoutes
