#pragma once

#include <QPixmap>
#include <QSizeF>
#include <QString>
#include <vector>

class ViewController;

// Class operations of the application beside the launch overlay. The application delegate is not
// reachable from here; callers that need it ask the Application.
namespace UIApplication {

// One launch image of the app and the screen size it is made for, in points.
struct LaunchImageEntry
{
    QString name;
    QSizeF size;
};

// The root view controller of the key window, or nullptr.
ViewController* rootViewController();
// The app's launch images, as its bundle lists them.
const std::vector<LaunchImageEntry>& launchImages();
// The launch image made for the screen's size; a null pixmap when none is.
QPixmap launchImage();

} // namespace UIApplication
