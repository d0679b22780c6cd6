#include "sandbox/images/ImageLibrary.h"

#include <QBuffer>
#include <QRegularExpression>

void ImageLibrary::add(const QString& name, Drawing draw)
{
    Q_ASSERT_X(nameInPath(pathOf(name)) == name, "ImageLibrary::add",
               "names are lower-case words and digits");
    drawings_.insert(name, std::move(draw));
}

std::optional<QByteArray> ImageLibrary::png(const QString& name)
{
    const auto cached = cache_.constFind(name);
    if (cached != cache_.cend())
        return *cached;
    const auto drawing = drawings_.constFind(name);
    if (drawing == drawings_.cend())
        return std::nullopt;
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    (*drawing)().save(&buffer, "PNG");
    cache_.insert(name, bytes);
    return bytes;
}

QString ImageLibrary::pathOf(const QString& name)
{
    return QStringLiteral("/img/") + name + QStringLiteral(".png");
}

std::optional<QString> ImageLibrary::nameInPath(const QString& path)
{
    static const QRegularExpression pattern(QStringLiteral("^/img/([a-z0-9][a-z0-9-]*)\\.png$"));
    const QRegularExpressionMatch match = pattern.match(path);
    if (!match.hasMatch())
        return std::nullopt;
    return match.captured(1);
}
