/*
 * Reads each app's presence from the shared configuration, where any value but "0", a missing key
 * included, counts as present.
 */
#include "platform/sdk/InstalledApps.h"

#include "platform/foundation/Configuration.h"

namespace {
bool setting(const char* key)
{
    return Configuration::shared().value(QString::fromLatin1(key), QStringLiteral("1")) != QLatin1String("0");
}
} // namespace

namespace InstalledApps {

bool weChat()
{
    return setting("weChatInstalled");
}

bool qq()
{
    return setting("qqInstalled");
}

bool canOpenURL(const QUrl& url)
{
    // Every scheme other than mqq answers false.
    return url.scheme() == QLatin1String("mqq") && qq();
}

} // namespace InstalledApps
