#pragma once

#include "sandbox/profile/ProfileLookup.h"

#include <QString>
#include <optional>

class ApiRequest;

// "mod=wap&act=paybalance&ctrl=integral&token=…": the token's user's balance in points, the money
// figures and the latest entries of the account (none for a new account).
namespace WapBalancePage {

QString html(const ApiRequest& request, const std::optional<ProfileLookup>& found);

} // namespace WapBalancePage
