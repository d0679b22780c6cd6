#pragma once

#include <QImage>

namespace UIImage {

// An opaque picture of the key window as it is drawn now; a null image when no window is key.
QImage screenShot();

} // namespace UIImage
