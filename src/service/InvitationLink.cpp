/*
 * Builds the invitation page address from the cached profile values, read each time it is called.
 */
#include "service/InvitationLink.h"

#include "platform/foundation/UserDefaults.h"
#include "service/ServiceConfig.h"

namespace {
QString cached(const QString& key)
{
    const QString value = UserDefaults::standardUserDefaults().stringForKey(key);
    // A key never stored gives the same "(null)" text in the link.
    return value.isNull() ? QStringLiteral("(null)") : value;
}
} // namespace

QString invitationLink()
{
    return kServiceBaseURL() + QStringLiteral("mod=wap&act=other&ctrl=invfriends1&name=%1&tid=%2")
                                   .arg(cached(QStringLiteral("nickname")), cached(QStringLiteral("tid")));
}
