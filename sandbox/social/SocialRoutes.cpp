/*
 * Wires the social side together. It registers the answer page that the sign-in web view's
 * addresses point to, adds the people's avatars to the image library, then installs the WeChat, QQ
 * and three-login routes.
 */
#include "sandbox/social/SocialRoutes.h"

#include "platform/sdk/SignInWebViewController.h"
#include "sandbox/core/Router.h"
#include "sandbox/social/QQRoutes.h"
#include "sandbox/social/SocialArt.h"
#include "sandbox/social/SocialSignInPage.h"
#include "sandbox/social/ThreeLoginRoutes.h"
#include "sandbox/social/WeChatRoutes.h"

namespace SocialRoutes {

namespace {
HttpAnswer answerPage(const QUrlQuery& query, const SandboxContext&)
{
    // Renders whatever address the decoded "address" item carries.
    return HttpAnswer::html(SocialSignInPage::answerPage(QUrl(SocialSignInPage::item(query, "address"))));
}
} // namespace

void install(Router& router, ImageLibrary& images)
{
    router.addPath(QString::fromLatin1(SignInWebViewController::kAnswerPath), &answerPage);
    SocialArt::addAll(images);
    WeChatRoutes::install(router);
    QQRoutes::install(router);
    ThreeLoginRoutes::install(router);
}

} // namespace SocialRoutes
