#pragma once

#include "sandbox/data/User.h"
#include "sandbox/profile/SandboxProfile.h"

#include <QJsonObject>
#include <QString>
#include <optional>

class ApiRequest;

// The user of a token with the profile and the number of goods the user likes: what the profile
// request and the account pages show.
struct ProfileLookup
{
    User user;
    SandboxProfile profile;
    int likeCount = 0;

    // Nothing for a token of no user (or when the store cannot be read).
    static std::optional<ProfileLookup> forToken(const ApiRequest& request, const QString& token);

    // The "data" of "act=api&ctrl=getUserInfo", as the service writes it: numbers where it keeps
    // numbers, amounts as texts with two decimals, null for what the user never filled.
    QJsonObject data() const;
};

// Cents as the service writes an amount: "36.50".
QString amountText(qint64 cents);
