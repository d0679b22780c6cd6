#pragma once

#include <QString>

class SandboxContext;

// The platform's login page: account (phone number or nick) and password; a login goes to the
// finish address with the session, the close button to the cancel one.
namespace MarketLoginPage {

QString html(const SandboxContext& context);

} // namespace MarketLoginPage
