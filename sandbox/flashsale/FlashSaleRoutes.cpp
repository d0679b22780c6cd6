/*
 * Serves the flash-sale slot list and one slot's goods. Both handlers take the current second from
 * Clock and the slot length from the request's context, so the list and the goods lookup see the
 * same slots at the same moment. goods finds the slot by the label sent in "time_". It refuses
 * when no nearby slot has that label or the slot is over, and leaves paging to
 * FlashSaleGoods::page.
 */
#include "sandbox/flashsale/FlashSaleRoutes.h"

#include "platform/foundation/Clock.h"
#include "sandbox/core/Router.h"
#include "sandbox/core/SandboxContext.h"
#include "sandbox/flashsale/FlashSaleGoods.h"
#include "sandbox/flashsale/FlashSaleSlot.h"

#include <QJsonArray>

namespace FlashSaleRoutes {

namespace {
qint64 nowSeconds()
{
    // Milliseconds cut down to whole seconds, the unit FlashSaleSlot works in.
    return Clock::current().nowMs() / 1000;
}

QJsonObject sessionOf(const FlashSaleSlot& slot)
{
    return {{QStringLiteral("time"), slot.label},
            {QStringLiteral("str"), slot.stateText()},
            {QStringLiteral("start_time"), QString::number(slot.start)},
            {QStringLiteral("end_time"), QString::number(slot.end)}};
}

ApiReply sessions(const ApiRequest& request)
{
    QJsonArray times;
    for (const FlashSaleSlot& slot :
         FlashSaleSlot::around(nowSeconds(), request.context().flashSlotSeconds()))
        times.append(sessionOf(slot));
    return ApiReply::success(
        QJsonObject{{QStringLiteral("app_miaosha_title"), QStringLiteral("限时秒杀")},
                    {QStringLiteral("app_miaosha_title2"), QStringLiteral("每场限量 抢完即止")},
                    {QStringLiteral("app_miaosha_time"), times}});
}

ApiReply goods(const ApiRequest& request)
{
    const qint64 now = nowSeconds();
    const FlashSaleSlot slot = FlashSaleSlot::find(request.field(QStringLiteral("time_")), now,
                                                   request.context().flashSlotSeconds());
    // A label that has left the window around now is not found and gets the same refusal as an
    // ended slot. find returns the first match, so when two nearby slots share an HH:mm label, the
    // earlier one is used.
    if (slot.label.isEmpty() || slot.state == FlashSaleSlot::State::Over)
        return ApiReply::refusal(QStringLiteral("活动已结束"));
    // A missing or non-numeric "p" or "num" reads as 0. That yields page 1 with a single good.
    return ApiReply::success(FlashSaleGoods::page(slot, request.field(QStringLiteral("p")).toInt(),
                                                  request.field(QStringLiteral("num")).toInt(),
                                                  request.context(), now));
}
} // namespace

void install(Router& router)
{
    router.add(QStringLiteral("mod=appapi&act=dgmiaosha"), &sessions);
    // Only the goods route passes Signing::Required and SuccessType::Text. The slot list registers
    // with Router's defaults.
    router.add(QStringLiteral("mod=appapi&act=dgmiaosha&ctrl=getgoods"), &goods, Signing::Required,
               SuccessType::Text);
}

} // namespace FlashSaleRoutes
