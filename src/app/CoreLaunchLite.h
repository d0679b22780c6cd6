#pragma once

#include "platform/ui/ImageView.h"

#include <QObject>
#include <QPixmap>
#include <QPointer>

class Window;

// The launch overlay of a returning launch: a full-screen picture over the first screen for 3 seconds,
// then a 1.5-second zoom to twice its size while it fades out. It lies above the window's content, so
// a root put in place meanwhile stays under it too, and no root takes touches meanwhile. When it ends the
// root screen of that moment takes touches again and the version check is requested. The object deletes
// itself once it has ended, so start-up need not keep it.
class CoreLaunchLite : public QObject
{
    Q_OBJECT

public:
    static constexpr qint64 kHoldMs = 3000;
    static constexpr qint64 kFadeMs = 1500;

    explicit CoreLaunchLite(QObject* parent);

    // A null picture shows launchImage().
    void animWithWindow(Window* window, const QPixmap& image);
    // Puts a picture that arrived late in place of the one shown; nothing once the overlay has gone.
    void showImage(const QPixmap& image);
    // The resource launch image for the window's screen height (the key window's before animWithWindow).
    QPixmap launchImage() const;
    static QString launchImageName(int screenHeight);
    ImageView* imageV() const { return imageV_; }

    void checkVerionUpdate();

Q_SIGNALS:
    // The store version check has started.
    void versionCheckRequested();

private:
    void fadeOut();
    void end();

    QPointer<Window> window_;
    QPointer<ImageView> imageV_;
};
