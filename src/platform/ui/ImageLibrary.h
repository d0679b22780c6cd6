#pragma once

#include <QPixmap>
#include <QString>

// Pictures by name, as the app's code names them ("nav_home", "return"). A name is looked up among
// the pictures registered in code, then in the resources as ":/images/NAME" and ":/NAME" with the
// suffixes ".svg", ".png", "@2x.png" and "@3x.png" (the larger ones drawn at their size in points).
class ImageLibrary
{
public:
    // A null pixmap when no picture has that name.
    static QPixmap named(const QString& name);
    // Starts drawing the picture off the main thread, for a screen about to show it: named() then
    // takes it (waiting for it when it is not ready yet) instead of drawing it on the main thread.
    static void prepare(const QString& name);
    // Pictures drawn in code (and tests' stand-ins) take precedence over the resources.
    static void registerImage(const QString& name, const QPixmap& pixmap);
};
