/*
 * Registers two routes that each answer with a fixed mobile page and read no request field. One
 * says order tracking is connected, and the other says there are no new order messages.
 */
#include "sandbox/orders/OrderPageRoutes.h"

#include "sandbox/core/Router.h"
#include "sandbox/web/MobilePage.h"

namespace OrderPageRoutes {

namespace {
ApiReply duomai(const ApiRequest&)
{
    return ApiReply::page(
        MobilePage::render(QStringLiteral("订单跟踪"), QString(), QStringLiteral("<p>已连接订单跟踪</p>")));
}

ApiReply orderMessage(const ApiRequest&)
{
    return ApiReply::page(
        MobilePage::render(QStringLiteral("订单消息"), QString(), QStringLiteral("<p>暂无新的订单消息</p>")));
}
} // namespace

void install(Router& router)
{
    // Both are added with Signing::None, while record routes elsewhere take the router's default
    // signing.
    router.add(QStringLiteral("act=duomai&ctrl=get"), &duomai, Signing::None);
    router.add(QStringLiteral("mod=base&act=ordermessage&ctrl=getOrderMsg"), &orderMessage, Signing::None);
}

} // namespace OrderPageRoutes
