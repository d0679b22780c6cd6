#pragma once

#include <QList>
#include <QString>
#include <functional>

class Button;
class QObject;
class QWidget;

// Navigation-bar items: the widgets a NavigationItem takes as its left or right items. The action
// runs on a tap while the target lives.
namespace UIBarButtonItem {

using Action = std::function<void()>;

// What the "items" forms put before their item: a fixed space, hidden so that the bar skips it, that
// carries the width it stands for as its "fixedSpaceWidth" property.
inline constexpr int kFixedSpaceWidth = -5;
inline const QString kFixedSpaceName = QStringLiteral("fixedSpace");

// A button the size of the named background picture, with the second name (when given) as its
// pressed picture.
Button* itemWithImageName(const QString& imageName, const QString& highImageName, const QObject* target,
                          Action action, QWidget* parent);
// A button sized to its title in the bar-item font of that size.
Button* itemWithName(const QString& name, qreal fontSize, const QObject* target, Action action,
                     QWidget* parent);
// The fixed space, then the item of the single form.
QList<QWidget*> itemsWithImageName(const QString& imageName, const QString& highImageName,
                                   const QObject* target, Action action, QWidget* parent);
QList<QWidget*> itemsWithName(const QString& name, qreal fontSize, const QObject* target, Action action,
                              QWidget* parent);

} // namespace UIBarButtonItem
