#pragma once

#include "platform/sdk/MarketplacePages.h"

#include <QString>

// The marketplace's requests besides the pages the trade SDK opens (MarketplacePages).
namespace MarketRequests {

// The item page as the service's goods rows link it ("highcommission_wap_url").
inline constexpr auto kWapItem = "mod=wap&act=taobao&ctrl=item";
inline constexpr auto kCartAdd = "mod=market&act=cart&ctrl=add";
inline constexpr auto kCartRemove = "mod=market&act=cart&ctrl=remove";
// The order confirmation and cashier: "id" for one item bought at once, "from=cart" for the cart.
inline constexpr auto kCheckout = "mod=market&act=trade&ctrl=confirm";
inline constexpr auto kSignIn = "mod=market&act=member&ctrl=dologin";

// A link within the marketplace: "/?" and the request with the items.
inline QString link(const char* request, const MarketplacePages::QueryItems& items = {})
{
    return MarketplacePages::address(QUrl(), request, items).toString(QUrl::FullyEncoded);
}

} // namespace MarketRequests
