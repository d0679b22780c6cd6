/*
 * Shows the launch picture full-screen: loadView builds a screen-sized view whose one child is a
 * label stretched over it, and preparePicture lets the same picture, named from the screen height,
 * be prepared ahead of that.
 */
#include "app/LaunchSceneViewController.h"

#include "app/CoreLaunchLite.h"
#include "platform/ui/ImageLibrary.h"
#include "platform/ui/Window.h"

#include <QLabel>

LaunchSceneViewController::LaunchSceneViewController() = default;

void LaunchSceneViewController::preparePicture(QSize screenSize)
{
    // Named from the height alone, as in loadView, so the picture prepared is the one later shown.
    ImageLibrary::prepare(CoreLaunchLite::launchImageName(screenSize.height()));
}

void LaunchSceneViewController::loadView()
{
    const QSize size = Window::screenSize();
    auto view = std::make_unique<QWidget>();
    view->resize(size);
    view->setObjectName(QStringLiteral("launchScene"));

    auto* picture = new QLabel(view.get());
    picture->setGeometry(0, 0, size.width(), size.height());
    picture->setScaledContents(true);
    picture->setPixmap(ImageLibrary::named(CoreLaunchLite::launchImageName(size.height())));
    setView(std::move(view));
}
