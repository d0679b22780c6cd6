/*
 * Prepares the data folder, then the database inside it, then the stores that share the database's
 * handle, stopping at the first failure with its reason in error.
 */
#include "sandbox/core/SandboxContext.h"

#include <QDir>

bool SandboxContext::open(QString* error)
{
    if (!QDir().mkpath(dataDir_)) {
        *error = QStringLiteral("cannot create the data folder %1").arg(dataDir_);
        return false;
    }
    if (!database_.open(QDir(dataDir_).filePath(QStringLiteral("sandbox.sqlite")), error))
        return false;
    const QString pictures = QDir(dataDir_).filePath(QStringLiteral("pictures"));
    // A pictures folder that cannot be made does not stop the sandbox; the library is then left
    // without a folder.
    if (QDir().mkpath(pictures))
        images_.setFolder(pictures);
    accounts_ = std::make_unique<Accounts>(database_.handle());
    webSessions_ = std::make_unique<WebSessions>(database_.handle());
    if (!accounts_->seedUsers()) {
        *error = QStringLiteral("cannot add the seeded users");
        return false;
    }
    return true;
}
