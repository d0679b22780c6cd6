/*
 * Makes titled buttons in one call. The three shorter buttonWithTitle forms fill the missing image
 * name, background image name or both with a null text and pass everything on to the full form,
 * which does all the work. Each picture given by name is paired with the picture named by
 * highlightedName for the pressed state.
 */
#include "kit/UIButtonExtension.h"

#include "platform/ui/Button.h"
#include "platform/ui/ImageLibrary.h"

namespace UIButton {

// Appends "_highlighted" to the name, so "back" becomes "back_highlighted".
QString highlightedName(const QString& name)
{
    return QStringLiteral("%1_highlighted").arg(name);
}

Button* buttonWithTitle(const QString& title, const QColor& titleColor, const QFont& font,
                        const QString& imageName, const QObject* target, Action action,
                        const QString& backImageName, QWidget* parent)
{
    auto* button = new Button(parent);
    // The frame is left empty at 0,0 with no size, for the caller to position and size.
    button->setGeometry(0, 0, 0, 0);
    button->setText(title);
    button->setTitleColor(titleColor);
    button->setFont(font);
    button->setAdjustsImageWhenHighlighted(false);
    // An empty name skips both the picture and its pressed twin, so no lookup is made for a bare
    // "_highlighted".
    if (!imageName.isEmpty()) {
        button->setImage(ImageLibrary::named(imageName));
        button->setHighlightedImage(ImageLibrary::named(highlightedName(imageName)));
    }
    if (!backImageName.isEmpty()) {
        button->setBackgroundImage(ImageLibrary::named(backImageName));
        button->setHighlightedBackgroundImage(ImageLibrary::named(highlightedName(backImageName)));
    }
    // With no target, the button is the connection's context and the action lasts as long as the
    // button. With a target, the connection ends when the target is destroyed.
    if (action)
        QObject::connect(button, &QAbstractButton::clicked, target ? target : button, std::move(action));
    return button;
}

Button* buttonWithTitle(const QString& title, const QColor& titleColor, const QFont& font,
                        const QObject* target, Action action, const QString& backImageName, QWidget* parent)
{
    return buttonWithTitle(title, titleColor, font, QString(), target, std::move(action), backImageName,
                           parent);
}

Button* buttonWithTitle(const QString& title, const QColor& titleColor, const QFont& font,
                        const QString& imageName, const QObject* target, Action action, QWidget* parent)
{
    return buttonWithTitle(title, titleColor, font, imageName, target, std::move(action), QString(), parent);
}

Button* buttonWithTitle(const QString& title, const QColor& titleColor, const QFont& font,
                        const QObject* target, Action action, QWidget* parent)
{
    return buttonWithTitle(title, titleColor, font, QString(), target, std::move(action), QString(), parent);
}

} // namespace UIButton
