#include "platform/ui/ImageLibrary.h"

#include "platform/foundation/Log.h"

#include <QFile>
#include <QHash>
#include <QPainter>
#include <QSvgRenderer>

namespace {
QHash<QString, QPixmap>& cache()
{
    static QHash<QString, QPixmap> pictures;
    return pictures;
}

QPixmap renderSvg(const QString& path)
{
    QSvgRenderer renderer(path);
    if (!renderer.isValid())
        return {};
    QPixmap pixmap(renderer.defaultSize());
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    renderer.render(&painter);
    return pixmap;
}

QPixmap loadScaled(const QString& path, qreal scale)
{
    QPixmap pixmap(path);
    if (!pixmap.isNull())
        pixmap.setDevicePixelRatio(scale);
    return pixmap;
}

QPixmap loadFromResources(const QString& name)
{
    for (const QString& prefix : {QStringLiteral(":/images/"), QStringLiteral(":/")}) {
        const QString base = prefix + name;
        if (QFile::exists(base + QStringLiteral(".svg")))
            return renderSvg(base + QStringLiteral(".svg"));
        const struct
        {
            QString suffix;
            qreal scale;
        } variants[] = {{QString(), 1},
                        {QStringLiteral(".png"), 1},
                        {QStringLiteral("@2x.png"), 2},
                        {QStringLiteral("@3x.png"), 3}};
        for (const auto& variant : variants) {
            if (QFile::exists(base + variant.suffix))
                return loadScaled(base + variant.suffix, variant.scale);
        }
    }
    return {};
}
} // namespace

QPixmap ImageLibrary::named(const QString& name)
{
    if (name.isEmpty())
        return {};
    const auto found = cache().constFind(name);
    if (found != cache().constEnd())
        return found.value();
    const QPixmap pixmap = loadFromResources(name);
    if (pixmap.isNull())
        Log::write(QStringLiteral("image not found: %1").arg(name));
    // Missing names are remembered too, so that a screen drawn often logs its gap once.
    cache().insert(name, pixmap);
    return pixmap;
}

void ImageLibrary::registerImage(const QString& name, const QPixmap& pixmap)
{
    cache().insert(name, pixmap);
}
