/*
 * Decides how the invitation share opens. A cached link opens the panel at once. Otherwise a
 * logged-in user has the profile loaded through the installed loader, and the link is checked
 * again before the panel shows.
 */
#include "kit/InvitationShare.h"

#include "kit/ShareComposer.h"
#include "platform/foundation/Log.h"
#include "platform/ui/Hud.h"
#include "platform/ui/ViewController.h"
#include "service/LoginToken.h"

namespace {
// A function-local static, so the loader set at start-up lasts for the whole process; it stays
// empty until setProfileLoader runs.
InvitationShare::ProfileLoader& profileLoader()
{
    static InvitationShare::ProfileLoader loader;
    return loader;
}
} // namespace

void InvitationShare::setProfileLoader(ProfileLoader loader)
{
    profileLoader() = std::move(loader);
}

void InvitationShare::present(ViewController* over, const QString& fallbackText)
{
    if (!ShareComposer::invitationLink().isEmpty()) {
        show(over, fallbackText);
        return;
    }
    if (!LoginToken::isLoggedIn()) {
        Hud::progress().showInfo(kLoginFirstText);
        return;
    }
    if (!profileLoader()) {
        Log::write(QStringLiteral("invitation share: no profile loader"));
        Hud::progress().showInfo(kNoPromotionIdText);
        return;
    }
    // The profile is the one "我的" would store: the next share finds its id cached.
    profileLoader()(over, [over, fallbackText] { shareLoaded(over, fallbackText); });
}

// Runs after the profile load. If the id is still missing, the info message is shown; otherwise
// the progress is dismissed and the panel opens.
void InvitationShare::shareLoaded(ViewController* over, const QString& fallbackText)
{
    if (ShareComposer::invitationLink().isEmpty()) {
        Hud::progress().showInfo(kNoPromotionIdText);
        return;
    }
    Hud::progress().dismiss();
    show(over, fallbackText);
}

void InvitationShare::show(ViewController* over, const QString& fallbackText)
{
    ShareComposer::present(over, {ShareComposer::invitationLink(),
                                  fallbackText,
                                  {QStringLiteral("sina"), QStringLiteral("qzone"),
                                   QStringLiteral("wxsession"), QStringLiteral("wxtimeline")}});
}
