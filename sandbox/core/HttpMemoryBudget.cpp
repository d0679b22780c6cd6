#include "sandbox/core/HttpMemoryBudget.h"

#include <QDir>

HttpMemoryBudget::HttpMemoryBudget(qint64 bound, QString spillFolder)
    : bound_(bound), spillFolder_(std::move(spillFolder))
{
}

bool HttpMemoryBudget::clearSpillFolder() const
{
    QDir folder(spillFolder_);
    return folder.removeRecursively() && folder.mkpath(QStringLiteral("."));
}

QString HttpMemoryBudget::newSpillFile()
{
    return spillFolder_ + QLatin1Char('/') + QString::number(++spilled_);
}
