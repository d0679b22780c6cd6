/*
 * Opens the invitation share panel, loading the profile first when no invitation link can be built
 * yet. present opens the panel at once when a link exists, asks for a login when there is none,
 * and otherwise requests the profile, refreshes the cache with it and checks the link again before
 * show opens the panel.
 */
#include "account/InvitationShare.h"

#include "account/ProfileCache.h"
#include "account/ProfileModel.h"
#include "account/ProfileRequest.h"
#include "kit/ShareComposer.h"
#include "platform/ui/Hud.h"
#include "platform/ui/ViewController.h"
#include "service/LoginToken.h"

void InvitationShare::present(ViewController* over, const QString& fallbackText)
{
    // A non-empty link needs no request: the panel opens straight away.
    if (!ShareComposer::invitationLink().isEmpty()) {
        show(over, fallbackText);
        return;
    }
    if (!LoginToken::isLoggedIn()) {
        Hud::progress().showInfo(kLoginFirstText);
        return;
    }
    // The profile is the one "我的" would store: the next share finds its id cached.
    ProfileRequest::getUserInfo(over, [over, fallbackText](const ProfileModel& model) {
        // The cache is refreshed before the second check, so that invitationLink can use the id of
        // the profile just loaded.
        ProfileCache::fullRefresh(model);
        if (ShareComposer::invitationLink().isEmpty()) {
            Hud::progress().showInfo(kNoPromotionIdText);
            return;
        }
        // The progress HUD goes before the panel comes up.
        Hud::progress().dismiss();
        show(over, fallbackText);
    });
}

void InvitationShare::show(ViewController* over, const QString& fallbackText)
{
    ShareComposer::present(over, {ShareComposer::invitationLink(),
                                  fallbackText,
                                  {QStringLiteral("sina"), QStringLiteral("qzone"),
                                   QStringLiteral("wxsession"), QStringLiteral("wxtimeline")}});
}
