/*
 * Draws named pictures on a thread pool, encodes them as PNG and writes each one whole into the
 * folder under a name that carries its revision; if the write fails, the bytes stay in memory.
 * Requests for a name that is already being drawn join its waiting list, so the drawing is started
 * only once. The pool task posts its result to receiver_, and finish then runs on the receiver's
 * thread to store any unkept bytes and call the waiters whose context still exists.
 */
#include "sandbox/images/ImageLibrary.h"

#include <QBuffer>
#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSaveFile>
#include <QThread>

namespace {
QByteArray encoded(const QImage& image)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

// Written whole or not at all, so that a killed sandbox leaves no half picture behind.
bool keep(const QString& path, const QByteArray& png)
{
    // An empty path, from a library without a folder, fails before anything is written; QSaveFile
    // writes to a temporary file and commit puts it in place.
    QSaveFile file(path);
    return !path.isEmpty() && file.open(QIODevice::WriteOnly) && file.write(png) == png.size() &&
           file.commit();
}
} // namespace

ImageLibrary::ImageLibrary() : receiver_(std::make_unique<QObject>())
{
    // Leave a core to the thread that answers requests.
    pool_.setMaxThreadCount(std::max(1, QThread::idealThreadCount() - 1));
}

ImageLibrary::~ImageLibrary()
{
    pool_.waitForDone();
}

void ImageLibrary::add(const QString& name, Drawing draw, int revision)
{
    // Round-trips the name through its served path, so a name with other characters fails this
    // assertion in debug builds.
    Q_ASSERT_X(nameInPath(pathOf(name)) == name, "ImageLibrary::add",
               "names are lower-case words and digits");
    // Adding a name again replaces its drawing and revision.
    drawings_.insert(name, {std::move(draw), revision});
}

void ImageLibrary::setFolder(const QString& folder)
{
    folder_ = folder;
}

bool ImageLibrary::has(const QString& name) const
{
    return drawings_.contains(name);
}

// The first revision keeps the plain name that data folders already hold.
QString ImageLibrary::fileOf(const QString& name) const
{
    if (folder_.isEmpty())
        return {};
    const int revision = drawings_.value(name).revision;
    // Revision 3 of "logo" gives "logo.r3.png"; revision 1, or a name with no drawing (default
    // revision 1), gives "logo.png".
    const QString suffix = revision > 1 ? QStringLiteral(".r%1.png").arg(revision) : QStringLiteral(".png");
    return QDir(folder_).filePath(name + suffix);
}

std::optional<QString> ImageLibrary::keptFile(const QString& name) const
{
    const QString file = fileOf(name);
    // Only the file's existence is checked, so a file a previous run kept counts as kept before
    // this run has drawn anything.
    if (!has(name) || file.isEmpty() || !QFileInfo::exists(file))
        return std::nullopt;
    return file;
}

std::optional<QByteArray> ImageLibrary::unkept(const QString& name) const
{
    const auto png = unkept_.constFind(name);
    return png == unkept_.cend() ? std::nullopt : std::optional(*png);
}

void ImageLibrary::draw(const QString& name, const QObject* context, std::function<void()> done)
{
    const auto drawing = drawings_.constFind(name);
    if (drawing == drawings_.cend())
        return;
    // The first waiter in a name's list starts the drawing; later ones only join the list.
    QList<Waiter>& waiters = waiting_[name];
    waiters.append({context, std::move(done)});
    if (waiters.size() > 1)
        return;
    // The task takes copies of the drawing and the path, so on the pool thread it reads neither
    // drawings_ nor folder_.
    pool_.start([this, name, draw = drawing->draw, path = fileOf(name), receiver = receiver_.get()] {
        const QByteArray png = encoded(draw());
        const bool kept = keep(path, png);
        // Queued to receiver_, finish runs on the thread that owns the receiver, the thread that
        // constructed the library.
        QMetaObject::invokeMethod(
            receiver, [this, name, png, kept] { finish(name, png, kept); }, Qt::QueuedConnection);
    });
}

void ImageLibrary::finish(const QString& name, const QByteArray& png, bool kept)
{
    // Only failed writes store their bytes here; kept pictures are read back from their file.
    if (!kept)
        unkept_.insert(name, png);
    // take empties the waiting list, so a draw asked for after this starts a new drawing.
    const QList<Waiter> waiters = waiting_.take(name);
    for (const Waiter& waiter : waiters) {
        // QPointer becomes null once the context is destroyed, so that waiter's callback is
        // skipped.
        if (waiter.context)
            waiter.done();
    }
}

QString ImageLibrary::pathOf(const QString& name)
{
    return QStringLiteral("/img/") + name + QStringLiteral(".png");
}

std::optional<QString> ImageLibrary::nameInPath(const QString& path)
{
    // The name begins with a lower-case letter or digit and may then contain hyphens:
    // "/img/tab-2.png" gives "tab-2", and "/img/Tab.png" gives nothing.
    static const QRegularExpression pattern(QStringLiteral("^/img/([a-z0-9][a-z0-9-]*)\\.png$"));
    const QRegularExpressionMatch match = pattern.match(path);
    if (!match.hasMatch())
        return std::nullopt;
    return match.captured(1);
}
