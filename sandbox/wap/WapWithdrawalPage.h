#pragma once

#include "sandbox/profile/ProfileLookup.h"

#include <QString>
#include <optional>

class ApiRequest;

// "mod=wap&act=drawals&ctrl=withdrawal&token=…": the withdrawal form of the token's user: the
// commission that can be paid out and the Alipay account it goes to.
namespace WapWithdrawalPage {

QString html(const ApiRequest& request, const std::optional<ProfileLookup>& found);

} // namespace WapWithdrawalPage
