#include "platform/ui/KeyboardManager.h"

#include "platform/ui/EventReceiver.h"
#include "platform/ui/ScrollView.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QScrollArea>
#include <QTextEdit>

namespace {
// Presses on controls keep the field editing, as UIKit's keyboard managers leave taps on controls alone:
// a send button still reads the field.
bool isControl(const QWidget* widget)
{
    for (; widget; widget = widget->parentWidget()) {
        if (qobject_cast<const QAbstractButton*>(widget))
            return true;
    }
    return false;
}

QRect frameIn(const QWidget* field, const QWidget* content)
{
    const QRect frame(field->mapTo(content, QPoint()), field->size());
    constexpr int margin = KeyboardManager::kDistanceFromTextField;
    return frame.adjusted(-margin, -margin, margin, margin);
}

void revealIn(QWidget* container, QWidget* field)
{
    auto* scrollView = qobject_cast<ScrollView*>(container);
    if (scrollView && scrollView->contentView()->isAncestorOf(field)) {
        scrollView->scrollRectToVisible(frameIn(field, scrollView->contentView()));
        return;
    }
    auto* area = qobject_cast<QScrollArea*>(container);
    if (area && area->widget() && area->widget()->isAncestorOf(field)) {
        // The whole field, not just its cursor as QScrollArea::ensureWidgetVisible would; its far
        // edges first, so that the near ones win when it is larger than the view.
        const QRect frame = frameIn(field, area->widget());
        area->ensureVisible(frame.x() + frame.width(), frame.y() + frame.height(), 0, 0);
        area->ensureVisible(frame.x(), frame.y(), 0, 0);
    }
}
} // namespace

KeyboardManager::KeyboardManager(QObject* parent) : QObject(parent) {}

KeyboardManager::~KeyboardManager()
{
    setEnable(false);
}

KeyboardManager& KeyboardManager::shared()
{
    static QPointer<KeyboardManager> shared;
    if (!shared)
        shared = new KeyboardManager(QCoreApplication::instance());
    return *shared;
}

void KeyboardManager::setEnable(bool enable)
{
    if (enable == enable_)
        return;
    enable_ = enable;
    if (enable_)
        QCoreApplication::instance()->installEventFilter(this);
    else if (QCoreApplication::instance())
        QCoreApplication::instance()->removeEventFilter(this);
}

bool KeyboardManager::isTextField(const QWidget* widget)
{
    if (qobject_cast<const QLineEdit*>(widget))
        return true;
    if (const auto* text = qobject_cast<const QTextEdit*>(widget))
        return !text->isReadOnly();
    if (const auto* plain = qobject_cast<const QPlainTextEdit*>(widget))
        return !plain->isReadOnly();
    return false;
}

bool KeyboardManager::eventFilter(QObject* watched, QEvent* event)
{
    if (QWidget* widget = EventReceiver::widget(watched)) {
        if (event->type() == QEvent::MouseButtonPress)
            pressed(widget);
        else if (event->type() == QEvent::FocusIn && isTextField(widget))
            focused(widget);
    }
    return QObject::eventFilter(watched, event);
}

// A press travels up through the parents that ignore it; only the first widget it reaches counts,
// which is the one under the finger.
void KeyboardManager::pressed(QWidget* target)
{
    if (!shouldResignOnTouchOutside_)
        return;
    QWidget* field = QApplication::focusWidget();
    if (!field || !isTextField(field) || field == target || field->isAncestorOf(target))
        return;
    if (isTextField(target) || isControl(target))
        return;
    field->clearFocus();
}

void KeyboardManager::focused(QWidget* field)
{
    for (QWidget* container = field->parentWidget(); container; container = container->parentWidget())
        revealIn(container, field);
}
