/*
 * Builds navigation-bar buttons from a background picture or a title, and two-widget lists that
 * put a hidden fixed-space marker before such a button. Both single forms start from plainButton,
 * which makes the Button under the parent and connects the action, and then size the button to its
 * picture or its text. The list forms call fixedSpace first and then the matching single form with
 * the same arguments.
 */
#include "kit/UIBarButtonItemExtension.h"

#include "kit/UIFontExtension.h"
#include "platform/ui/Button.h"
#include "platform/ui/ImageLibrary.h"

namespace UIBarButtonItem {

namespace {
// With no target, the button itself is the connection's context, so the action lasts as long as
// the button. With a target, the connection ends when the target is destroyed. An empty action
// connects nothing.
Button* plainButton(const QObject* target, Action action, QWidget* parent)
{
    auto* button = new Button(parent);
    button->setAdjustsImageWhenHighlighted(false);
    if (action)
        QObject::connect(button, &QAbstractButton::clicked, target ? target : button, std::move(action));
    return button;
}

// The marker takes no room and is hidden; only its object name and its fixedSpaceWidth property
// (kFixedSpaceWidth, -5) carry the width it stands for.
QWidget* fixedSpace(QWidget* parent)
{
    auto* space = new QWidget(parent);
    space->setObjectName(kFixedSpaceName);
    space->setProperty("fixedSpaceWidth", kFixedSpaceWidth);
    space->setFixedSize(0, 0);
    space->hide();
    return space;
}
} // namespace

Button* itemWithImageName(const QString& imageName, const QString& highImageName, const QObject* target,
                          Action action, QWidget* parent)
{
    Button* button = plainButton(target, std::move(action), parent);
    button->setBackgroundImage(ImageLibrary::named(imageName));
    if (!highImageName.isEmpty())
        button->setHighlightedBackgroundImage(ImageLibrary::named(highImageName));
    // Sized in points from the picture's device-independent size, so a 2x picture of 88 x 88
    // pixels gives a 44 x 44 button.
    button->resize(button->backgroundImage().deviceIndependentSize().toSize());
    return button;
}

Button* itemWithName(const QString& name, qreal fontSize, const QObject* target, Action action,
                     QWidget* parent)
{
    Button* button = plainButton(target, std::move(action), parent);
    button->setFont(UIFont::navItemFontWithDevice(fontSize));
    button->setText(name);
    button->resize(button->sizeHint());
    return button;
}

QList<QWidget*> itemsWithImageName(const QString& imageName, const QString& highImageName,
                                   const QObject* target, Action action, QWidget* parent)
{
    QWidget* space = fixedSpace(parent);
    // The space is made before the button and comes first in the list, ahead of the button.
    return {space, itemWithImageName(imageName, highImageName, target, std::move(action), parent)};
}

QList<QWidget*> itemsWithName(const QString& name, qreal fontSize, const QObject* target, Action action,
                              QWidget* parent)
{
    QWidget* space = fixedSpace(parent);
    return {space, itemWithName(name, fontSize, target, std::move(action), parent)};
}

} // namespace UIBarButtonItem
