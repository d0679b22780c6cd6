#pragma once

#include <QByteArray>
#include <QHash>
#include <QImage>
#include <QString>
#include <functional>
#include <optional>

// The sandbox's own pictures, served as "/img/NAME.png". Each area adds its drawings by name;
// a picture is drawn on first use and its PNG kept in memory, so every answer is the same bytes.
class ImageLibrary
{
public:
    using Drawing = std::function<QImage()>;

    void add(const QString& name, Drawing draw);
    // The PNG of the name, or nothing when no drawing has that name.
    std::optional<QByteArray> png(const QString& name);

    // "/img/NAME.png"
    static QString pathOf(const QString& name);
    // The name in a path of that form, or nothing.
    static std::optional<QString> nameInPath(const QString& path);

private:
    QHash<QString, Drawing> drawings_;
    QHash<QString, QByteArray> cache_;
};
