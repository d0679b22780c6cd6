#pragma once

#include <QByteArray>
#include <QHash>
#include <QImage>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QThreadPool>
#include <functional>
#include <memory>
#include <optional>

// The sandbox's own pictures, served as "/img/NAME.png". Each area adds its drawings by name. A
// picture is drawn once, off the thread that answers requests (drawing the catalogue takes
// seconds), and its PNG is kept in the data folder, from where it is sent, so every answer is the
// same bytes and a restart does not draw it again until its drawing's revision changes. Only a
// picture that could not be kept there stays in memory.
class ImageLibrary
{
public:
    using Drawing = std::function<QImage()>;

    ImageLibrary();
    // Waits for the drawings under way.
    ~ImageLibrary();
    ImageLibrary(const ImageLibrary&) = delete;
    ImageLibrary& operator=(const ImageLibrary&) = delete;

    // A changed drawing takes the next revision, so that the picture a data folder kept of the one
    // before is not served for it.
    void add(const QString& name, Drawing draw, int revision = 1);
    // Where drawn pictures are kept; without one they live in memory only.
    void setFolder(const QString& folder);
    // Whether a drawing has the name.
    bool has(const QString& name) const;
    // The file of the name's PNG once it is drawn and kept; nothing before that.
    std::optional<QString> keptFile(const QString& name) const;
    // The PNG of the name drawn but not kept in a file; nothing otherwise.
    std::optional<QByteArray> unkept(const QString& name) const;
    // Draws the picture off this thread, unless it is under way already, and then calls done on this
    // thread, unless the context has gone by then.
    void draw(const QString& name, const QObject* context, std::function<void()> done);

    // "/img/NAME.png"
    static QString pathOf(const QString& name);
    // The name in a path of that form, or nothing.
    static std::optional<QString> nameInPath(const QString& path);

private:
    struct Entry
    {
        Drawing draw;
        int revision = 1;
    };

    struct Waiter
    {
        QPointer<const QObject> context;
        std::function<void()> done;
    };

    QString fileOf(const QString& name) const;
    void finish(const QString& name, const QByteArray& png, bool kept);

    QHash<QString, Entry> drawings_;
    QHash<QString, QByteArray> unkept_;
    QHash<QString, QList<Waiter>> waiting_;
    QString folder_;
    QThreadPool pool_;
    // Receives the finished drawings on this thread; gone before the library is.
    std::unique_ptr<QObject> receiver_;
};
