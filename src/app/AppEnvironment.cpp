#include "app/AppEnvironment.h"

#include "app/LaunchOptions.h"
#include "platform/foundation/AppDirectories.h"
#include "platform/foundation/Configuration.h"
#include "platform/foundation/UserDefaults.h"

#include <QDir>

void AppEnvironment::apply(const LaunchOptions& options)
{
    AppDirectories::setDataDirectory(options.dataDir.isEmpty() ? AppDirectories::standardDataDirectory()
                                                               : options.dataDir);
    const QString dataDir = AppDirectories::dataDirectory();
    UserDefaults::setStandardDirectory(dataDir);
    // A settings file beside the defaults overrides the built-in values; the environment and the
    // command line override it.
    Configuration::shared().loadFile(QDir(dataDir).filePath(QStringLiteral("settings.json")));
    if (!options.baseUrl.isEmpty())
        Configuration::shared().set(QStringLiteral("baseUrl"), options.baseUrl);
}
