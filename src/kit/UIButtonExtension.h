#pragma once

#include <QColor>
#include <QFont>
#include <QString>
#include <functional>

class Button;
class QObject;
class QWidget;

// Plain buttons in one call: a title in its colour and font, optionally an image and a background
// image by name (each with its "NAME_highlighted" picture for the pressed state), never dimmed when
// pressed. The action runs on a tap while the target lives; with no action nothing is connected. The
// button has an empty frame for the caller to set.
namespace UIButton {

using Action = std::function<void()>;

Button* buttonWithTitle(const QString& title, const QColor& titleColor, const QFont& font,
                        const QString& imageName, const QObject* target, Action action,
                        const QString& backImageName, QWidget* parent);
Button* buttonWithTitle(const QString& title, const QColor& titleColor, const QFont& font,
                        const QObject* target, Action action, const QString& backImageName, QWidget* parent);
Button* buttonWithTitle(const QString& title, const QColor& titleColor, const QFont& font,
                        const QString& imageName, const QObject* target, Action action, QWidget* parent);
Button* buttonWithTitle(const QString& title, const QColor& titleColor, const QFont& font,
                        const QObject* target, Action action, QWidget* parent);

// The name of the picture a button shows while pressed.
QString highlightedName(const QString& name);

} // namespace UIButton
