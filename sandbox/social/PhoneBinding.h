#pragma once

#include <QString>
#include <optional>

class ApiRequest;
struct ProfileLookup;

// What "act=api&ctrl=updateUser" asks of a phone binding, as after a social login: a phone other
// than the one the user has is taken only when its code was checked within the last minutes
// ("act=api&ctrl=checkcode"), and a referrer ID ("tid") joins the user to the distribution tree (it is
// not the user's own promotion ID, which the profile's "tid" is).
namespace PhoneBinding {

// Nothing when the update may go on; else the text to refuse it with.
std::optional<QString> apply(const ApiRequest& request, const ProfileLookup& found);

} // namespace PhoneBinding
