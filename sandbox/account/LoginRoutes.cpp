/*
 * Serves the password login: it asks the accounts for a user matching the submitted name and
 * password digest, and on a match hands off to the shared login reply.
 */
#include "sandbox/account/LoginRoutes.h"

#include "sandbox/account/LoginReply.h"
#include "sandbox/core/Router.h"
#include "sandbox/core/SandboxContext.h"

namespace LoginRoutes {

namespace {
ApiReply login(const ApiRequest& request)
{
    Accounts& accounts = request.context().accounts();
    const auto user = accounts.userForLogin(request.field(QStringLiteral("username")),
                                            request.field(QStringLiteral("pwd")));
    if (!user)
        return ApiReply::refusal(QStringLiteral("用户名或密码错误"));
    // The phone in the reply is the stored one, not the submitted name.
    return LoginReply::forUser(accounts, *user, user->phone);
}
} // namespace

void install(Router& router)
{
    router.add(QStringLiteral("act=api&ctrl=login"), &login);
}

} // namespace LoginRoutes
