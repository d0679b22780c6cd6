#pragma once

#include "sandbox/profile/ProfileLookup.h"

#include <QString>
#include <optional>

class ApiRequest;

// "mod=wap&act=memgrade&ctrl=grade&token=…": the member grade of the token's user, the growth
// towards the next level and what each level brings.
namespace WapMemberGradePage {

QString html(const ApiRequest& request, const std::optional<ProfileLookup>& found);

} // namespace WapMemberGradePage
