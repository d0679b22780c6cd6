#include "sandbox/social/SocialRoutes.h"

#include "sandbox/social/QQRoutes.h"
#include "sandbox/social/SocialArt.h"
#include "sandbox/social/ThreeLoginRoutes.h"
#include "sandbox/social/WeChatRoutes.h"

namespace SocialRoutes {

void install(Router& router, ImageLibrary& images)
{
    SocialArt::addAll(images);
    WeChatRoutes::install(router);
    QQRoutes::install(router);
    ThreeLoginRoutes::install(router);
}

} // namespace SocialRoutes
