/*
 * Lists the twelve copied setting keys. It also decides the reduced interface by comparing what
 * start-up stored in the user defaults with the running application version.
 */
#include "service/ServerSettings.h"

#include "platform/foundation/UserDefaults.h"

#include <QCoreApplication>

namespace ServerSettings {

QStringList keys()
{
    return {kTaoKePid,       kAppStoreUrl, kAppleAppID,  kContactUs,  kContactPhone, kDefaultImg,
            kAppDisplayName, kAppLogo,     kCompanyName, kCustomUnit, kExtendreg,    kCheckVersion};
}

bool showsReducedInterface()
{
    const UserDefaults& defaults = UserDefaults::standardUserDefaults();
    // Only the presence of extendreg counts, whatever its value, and both conditions must hold.
    return defaults.hasKey(kExtendreg) && defaults.stringForKey(kCheckVersion) == runningVersion();
}

QString runningVersion()
{
    return QCoreApplication::applicationVersion();
}

} // namespace ServerSettings
