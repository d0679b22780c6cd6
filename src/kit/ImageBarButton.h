#pragma once

#include <QString>

class Button;
class NavigationItem;

// A bar button that shows a picture as drawn (no tint), the square side given in points. The item's
// holder owns it; the caller puts it in a slot.
Button* makeImageBarButton(NavigationItem* item, const QString& imageName, int side,
                           const QString& objectName);
