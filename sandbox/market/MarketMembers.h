#pragma once

#include "platform/sdk/TradeSession.h"

#include <QString>
#include <optional>

class SandboxContext;

// The platform's members are the service's users: they sign in with their phone number or their
// nick and their password.
namespace MarketMembers {

// The session of a member whose password matches, or nothing.
std::optional<TradeSession> signIn(SandboxContext& context, const QString& account, const QString& password,
                                   qint64 now);

} // namespace MarketMembers
