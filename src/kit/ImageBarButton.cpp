/*
 * Creates a named, square image button under the navigation item's holder and shows it; putting it
 * in a bar slot is left to the caller.
 */
#include "kit/ImageBarButton.h"

#include "platform/ui/Button.h"
#include "platform/ui/ImageLibrary.h"
#include "platform/ui/NavigationItem.h"

Button* makeImageBarButton(NavigationItem* item, const QString& imageName, int side,
                           const QString& objectName)
{
    auto* button = new Button(item->holder());
    button->setObjectName(objectName);
    button->setImage(ImageLibrary::named(imageName));
    button->resize(side, side);
    button->show();
    return button;
}
