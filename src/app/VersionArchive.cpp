/*
 * Reads and writes the version string, kept as a one-key JSON object in the documents directory.
 */
#include "app/VersionArchive.h"

#include "platform/foundation/AppDirectories.h"

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSaveFile>

namespace {
const QString kVersionKey = QStringLiteral("CFBundleShortVersionString");
}

QString VersionArchive::path()
{
    return QDir(AppDirectories::documentsDirectory()).filePath(QStringLiteral("version.data"));
}

std::optional<QString> VersionArchive::read()
{
    QFile file(path());
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    // An unparsable file yields an empty object, so a missing key, bad JSON or a non-string value
    // all give nothing.
    const QJsonValue version = QJsonDocument::fromJson(file.readAll()).object().value(kVersionKey);
    if (!version.isString())
        return std::nullopt;
    return version.toString();
}

bool VersionArchive::write(const QString& version)
{
    // QSaveFile writes aside and replaces the file only on commit, so a failed write leaves the
    // old version in place.
    QSaveFile file(path());
    return file.open(QIODevice::WriteOnly) &&
           file.write(QJsonDocument(QJsonObject{{kVersionKey, version}}).toJson(QJsonDocument::Compact)) >=
               0 &&
           file.commit();
}
