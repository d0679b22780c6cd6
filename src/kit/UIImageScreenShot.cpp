/*
 * Captures the key window's current drawing, converted to RGB32 so that the picture carries no
 * alpha.
 */
#include "kit/UIImageScreenShot.h"

#include "platform/ui/Window.h"

namespace UIImage {

QImage screenShot()
{
    Window* window = Window::keyWindow();
    return window ? window->grabScreenshot().convertToFormat(QImage::Format_RGB32) : QImage();
}

} // namespace UIImage
