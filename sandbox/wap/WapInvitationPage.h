#pragma once

#include <QString>

class ApiRequest;

// "mod=wap&act=other&ctrl=invfriends1&name=…&tid=…": the invitation a user shares, with the
// inviter's name and invitation code (either may be "(null)" when the app had none cached).
namespace WapInvitationPage {

QString html(const ApiRequest& request);

} // namespace WapInvitationPage
