#pragma once

#include "sandbox/profile/ProfileLookup.h"

#include <QString>
#include <functional>
#include <optional>

class ApiRequest;

// What the account pages ("我的" tab's member grade, balance and withdrawal) share: the page around a
// body for the token's user, or the request to log in when the token names no user.
namespace WapAccountPage {

using Body = std::function<QString(const ProfileLookup&)>;

QString render(const QString& title, const std::optional<ProfileLookup>& found, const Body& body);
// A row of the account's figures: each a value over its caption.
QString figures(const QList<std::pair<QString, QString>>& valueAndCaption);

} // namespace WapAccountPage
