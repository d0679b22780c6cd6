/*
 * Reaches the key window's root view controller and picks the launch image whose listed point size
 * equals the screen's size exactly.
 */
#include "app/UIApplicationExtensions.h"

#include "platform/ui/ImageLibrary.h"
#include "platform/ui/Window.h"
#include "service/UIScreenExtension.h"

namespace UIApplication {

ViewController* rootViewController()
{
    const Window* window = Window::keyWindow();
    return window ? window->rootViewController() : nullptr;
}

const std::vector<LaunchImageEntry>& launchImages()
{
    static const std::vector<LaunchImageEntry> entries{
        {QStringLiteral("LaunchImage-700"), {320, 480}},
        {QStringLiteral("LaunchImage-700-568h"), {320, 568}},
        {QStringLiteral("LaunchImage-800-667h"), {375, 667}},
        {QStringLiteral("LaunchImage-800-Portrait-736h"), {414, 736}},
    };
    return entries;
}

QPixmap launchImage()
{
    const QSizeF screen = UIScreen::ff_screenSize();
    for (const LaunchImageEntry& entry : launchImages()) {
        // Exact match only: a 375×667 screen gets "LaunchImage-800-667h", and any unlisted size
        // gets the null pixmap.
        if (entry.size == screen)
            return ImageLibrary::named(entry.name);
    }
    return {};
}

} // namespace UIApplication
