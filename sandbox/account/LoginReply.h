#pragma once

#include "sandbox/core/ApiReply.h"

#include <QString>

class Accounts;
struct User;

// What every login answers: a fresh token for the user, with the user's id, phone (empty for an
// account with none bound) and nickname.
namespace LoginReply {

// 32 hex digits from the system's random source, as the service's tokens look.
QString freshToken();
ApiReply forUser(Accounts& accounts, const User& user, const QString& phone);

} // namespace LoginReply
