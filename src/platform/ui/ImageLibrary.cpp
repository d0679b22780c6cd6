/*
 * Resolves picture names to pixmaps through two process-wide tables: one for finished pixmaps and
 * one for images still being drawn on the thread pool. prepare() starts a background load and
 * stores its shared future. named() checks the finished table first, then takes a pending future
 * (waiting for it) or loads on the calling thread, and moves the result into the finished table.
 * registerImage() writes straight into the finished table. Only these three functions touch the
 * tables; the pool task runs loadFromResources alone.
 */
#include "platform/ui/ImageLibrary.h"

#include "platform/foundation/Log.h"

#include <QFile>
#include <QHash>
#include <QPainter>
#include <QSvgRenderer>
#include <QThreadPool>
#include <future>

namespace {
QHash<QString, QPixmap>& cache()
{
    static QHash<QString, QPixmap> pictures;
    return pictures;
}

QHash<QString, std::shared_future<QImage>>& drawing()
{
    static QHash<QString, std::shared_future<QImage>> pictures;
    return pictures;
}

// An invalid or unreadable SVG gives a null image; otherwise it is drawn at its default size onto
// a transparent premultiplied canvas.
QImage renderSvg(const QString& path)
{
    QSvgRenderer renderer(path);
    if (!renderer.isValid())
        return {};
    QImage image(renderer.defaultSize(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    renderer.render(&painter);
    return image;
}

// The device pixel ratio makes a @2x file of 200x200 pixels lay out as 100x100 points.
QImage loadScaled(const QString& path, qreal scale)
{
    QImage image(path);
    if (!image.isNull())
        image.setDevicePixelRatio(scale);
    return image;
}

QImage loadFromResources(const QString& name)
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
    const auto prepared = drawing().constFind(name);
    const QPixmap pixmap =
        QPixmap::fromImage(prepared != drawing().constEnd() ? prepared->get() : loadFromResources(name));
    // The consumed future is dropped so the finished table alone answers from now on.
    drawing().remove(name);
    if (pixmap.isNull())
        Log::write(QStringLiteral("image not found: %1").arg(name));
    // Missing names are remembered too, so that a screen drawn often logs its gap once.
    cache().insert(name, pixmap);
    return pixmap;
}

void ImageLibrary::prepare(const QString& name)
{
    // Already finished or already pending, so repeated calls start one task per name.
    if (name.isEmpty() || cache().contains(name) || drawing().contains(name))
        return;
    // The packaged_task is held through a shared_ptr so the copyable lambda given to the pool can
    // own it.
    auto task = std::make_shared<std::packaged_task<QImage()>>([name] { return loadFromResources(name); });
    drawing().insert(name, task->get_future().share());
    QThreadPool::globalInstance()->start([task] { (*task)(); });
}

void ImageLibrary::registerImage(const QString& name, const QPixmap& pixmap)
{
    // A pending load for the name is abandoned; named() would find the registered pixmap first
    // anyway.
    drawing().remove(name);
    cache().insert(name, pixmap);
}
