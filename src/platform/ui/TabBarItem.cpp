/*
 * Holds a tab's title and its two images, and emits changed after a setter so that buttons showing
 * the item repaint. The name setters keep the name and set the image that ImageLibrary returns for
 * it.
 */
#include "platform/ui/TabBarItem.h"

#include "platform/ui/ImageLibrary.h"

TabBarItem::TabBarItem(QObject* parent) : QObject(parent) {}

void TabBarItem::setTitle(const QString& title)
{
    // An equal title is ignored without a signal, while the image setters emit every time.
    if (title == title_)
        return;
    title_ = title;
    Q_EMIT changed();
}

void TabBarItem::setImage(const QPixmap& image)
{
    image_ = image;
    Q_EMIT changed();
}

void TabBarItem::setSelectedImage(const QPixmap& image)
{
    selectedImage_ = image;
    Q_EMIT changed();
}

void TabBarItem::setImageName(const QString& name)
{
    imageName_ = name;
    setImage(ImageLibrary::named(name));
}

void TabBarItem::setSelectedImageName(const QString& name)
{
    selectedImageName_ = name;
    setSelectedImage(ImageLibrary::named(name));
}
