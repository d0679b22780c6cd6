#pragma once

#include "sandbox/profile/SandboxProfile.h"

#include <QMap>
#include <QSqlDatabase>
#include <QString>
#include <optional>

// What the service refuses to bind with "act=api&ctrl=updateUser": a phone number or an e-mail
// address that belongs to another account, and a second Alipay account (one is bound for good;
// sending the bound one again is no change).
namespace BindingRules {

// The refusal's message, or nothing when the fields may be stored.
std::optional<QString> refusal(QSqlDatabase db, const SandboxProfile& profile,
                               const QMap<QString, QString>& fields);

} // namespace BindingRules
