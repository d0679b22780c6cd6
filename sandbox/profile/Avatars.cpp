/*
 * Keeps uploaded avatar pictures as files in an avatars folder under the data directory, each
 * named by the MD5 hex digest of its bytes. store decodes strict Base64, accepts only bytes an
 * image reader recognises, writes them through QSaveFile and answers the serving path. find
 * accepts only a 32-character lowercase hex name and answers the file with a content type taken
 * from the picture's format.
 */
#include "sandbox/profile/Avatars.h"

#include <QBuffer>
#include <QCryptographicHash>
#include <QDir>
#include <QImageReader>
#include <QRegularExpression>
#include <QSaveFile>

namespace {
// The format the bytes hold, empty when they are no picture the sandbox can read.
QByteArray pictureFormat(const QByteArray& bytes)
{
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    // Empty means the reader found no format it supports.
    return reader.canRead() ? reader.format() : QByteArray();
}
} // namespace

Avatars::Avatars(QString dataDir) : folder_(std::move(dataDir) + QStringLiteral("/avatars")) {}

QString Avatars::fileOf(const QString& name) const
{
    return folder_ + QLatin1Char('/') + name;
}

std::optional<QString> Avatars::store(const QString& base64) const
{
    // AbortOnBase64DecodingErrors makes any character outside the Base64 alphabet fail the decode
    // instead of being skipped.
    const auto decoded =
        QByteArray::fromBase64Encoding(base64.toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
    if (!decoded || decoded.decoded.isEmpty() || pictureFormat(decoded.decoded).isEmpty())
        return std::nullopt;
    // The same bytes always give the same name, so uploading one picture twice reuses one file.
    const QString name =
        QString::fromLatin1(QCryptographicHash::hash(decoded.decoded, QCryptographicHash::Md5).toHex());
    QSaveFile file(fileOf(name));
    // Creates the folder on first use. commit replaces the file only after every byte has been
    // written.
    if (!QDir().mkpath(folder_) || !file.open(QIODevice::WriteOnly) || file.write(decoded.decoded) < 0 ||
        !file.commit())
        return std::nullopt;
    // The path is kPath followed by the digest, with no origin.
    return QString::fromLatin1(kPath) + QStringLiteral("?name=") + name;
}

std::optional<std::pair<QString, QByteArray>> Avatars::find(const QString& name) const
{
    // Allowing only a lowercase hex digest keeps a name such as "../x" from reaching outside the
    // folder.
    static const QRegularExpression digest(QStringLiteral("^[0-9a-f]{32}$"));
    if (!digest.match(name).hasMatch())
        return std::nullopt;
    // Only the start of the file is read, to tell its format.
    QImageReader reader(fileOf(name));
    if (!reader.canRead())
        return std::nullopt;
    // The content type is "image/" followed by the reader's format name, for example image/png.
    return std::pair{fileOf(name), QByteArray("image/") + reader.format()};
}
