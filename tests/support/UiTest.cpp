/*
 * Builds a fresh key window for each screen test and reads it as a user would. visibleWidgets
 * collects the window's visible descendants, sorted top to bottom and then left to right, and the
 * text lookups, finders and taps build on that order. tap delivers a real mouse click only when
 * nothing covers the widget's centre. It then runs pending events, so the screen has reacted
 * before the test checks it. Both HUDs are dismissed around each window's life.
 */
#include "support/UiTest.h"

#include "platform/ui/Hud.h"
#include "platform/ui/ViewController.h"
#include "platform/ui/WebView.h"
#include "platform/ui/Window.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QTest>
#include <algorithm>

namespace {
QString textOf(const QWidget* widget)
{
    // Only labels and buttons count as having text; any other widget gives an empty string, which
    // visibleTexts skips.
    if (const auto* label = qobject_cast<const QLabel*>(widget))
        return label->text();
    if (const auto* button = qobject_cast<const QAbstractButton*>(widget))
        return button->text();
    return {};
}

void dismissHuds()
{
    Hud::progress().dismiss();
    Hud::message().dismiss();
}
} // namespace

UiTest::UiTest() = default;

UiTest::~UiTest() = default;

void UiTest::SetUp()
{
    AppTest::SetUp();
    // The status bar's clock redraws on the minute: starting on one keeps that turn out of every test
    // that moves the clock less than a minute.
    clock().setNow(clock().nowMs() - clock().nowMs() % 60000);
    dismissHuds();
    // A new window per test means no controller or widget carries over; TearDown destroys it
    // before AppTest tears down.
    window_ = std::make_unique<Window>();
    window_->makeKeyAndVisible();
}

void UiTest::TearDown()
{
    dismissHuds();
    window_.reset();
    AppTest::TearDown();
}

void UiTest::setRootController(std::unique_ptr<ViewController> controller)
{
    window_->setRootViewController(std::move(controller));
}

QList<QWidget*> UiTest::visibleWidgets() const
{
    QList<QWidget*> shown;
    // findChildren searches all descendants, and isVisible is false under any hidden ancestor, so
    // widgets of hidden screens drop out.
    for (QWidget* widget : window_->findChildren<QWidget*>()) {
        if (widget->isVisible())
            shown.append(widget);
    }
    const auto position = [this](const QWidget* widget) { return widget->mapTo(window_.get(), QPoint()); };
    // Positions are mapped into window coordinates so widgets with different parents compare;
    // stable_sort keeps findChildren's order for widgets at the same point.
    std::stable_sort(shown.begin(), shown.end(), [&](const QWidget* a, const QWidget* b) {
        const QPoint pa = position(a);
        const QPoint pb = position(b);
        return pa.y() != pb.y() ? pa.y() < pb.y() : pa.x() < pb.x();
    });
    return shown;
}

QStringList UiTest::visibleTexts() const
{
    QStringList texts;
    for (const QWidget* widget : visibleWidgets()) {
        const QString text = textOf(widget);
        if (!text.isEmpty())
            texts.append(text);
    }
    return texts;
}

QString UiTest::findLabelText(const QString& objectName) const
{
    // The first matching label in reading order wins.
    for (const QWidget* widget : visibleWidgets()) {
        const auto* label = qobject_cast<const QLabel*>(widget);
        if (label && label->objectName() == objectName)
            return label->text();
    }
    return {};
}

QWidget* UiTest::findVisible(const QString& nameOrText) const
{
    const QList<QWidget*> shown = visibleWidgets();
    // The topmost match wins: later children are drawn over earlier ones.
    for (auto it = shown.crbegin(); it != shown.crend(); ++it) {
        if ((*it)->objectName() == nameOrText || textOf(*it) == nameOrText)
            return *it;
    }
    return nullptr;
}

QAbstractButton* UiTest::findButton(const QString& nameOrText) const
{
    QAbstractButton* found = nullptr;
    // Unlike findVisible, only buttons count and the last match in reading order wins, the lowest,
    // then rightmost one.
    for (QWidget* widget : visibleWidgets()) {
        auto* button = qobject_cast<QAbstractButton*>(widget);
        if (button && (button->objectName() == nameOrText || button->text() == nameOrText))
            found = button;
    }
    return found;
}

bool UiTest::tap(QWidget* widget)
{
    // A hidden or disabled widget, or one in another window, can't be tapped.
    if (!widget || !widget->isVisible() || !widget->isEnabled() || Window::of(widget) != window_.get())
        return false;
    const QPoint centre = widget->mapTo(window_.get(), widget->rect().center());
    // childAt gives the deepest widget under the centre. Unless that is the widget or one of its
    // descendants, something covers it and the tap fails; a null hit fails too.
    QWidget* hit = window_->childAt(centre);
    if (hit != widget && !widget->isAncestorOf(hit))
        return false;
    // The click goes to the hit widget in its own coordinates.
    QTest::mouseClick(hit, Qt::LeftButton, {}, hit->mapFrom(window_.get(), centre));
    processEvents();
    return true;
}

bool UiTest::tapButton(const QString& nameOrText)
{
    return tap(findButton(nameOrText));
}

bool UiTest::anyWebView()
{
    // This searches every widget in the application, not only this window.
    const QWidgetList widgets = QApplication::allWidgets();
    return std::any_of(widgets.cbegin(), widgets.cend(),
                       [](const QWidget* widget) { return qobject_cast<const WebView*>(widget); });
}

void UiTest::drag(QPoint from, QPoint to)
{
    // The press goes to whatever is under the start point, or to the window over empty space. All
    // moves and the release go to that same widget.
    QWidget* target = window_->childAt(from);
    if (!target)
        target = window_.get();
    const auto local = [&](QPoint point) { return target->mapFrom(window_.get(), point); };
    QTest::mousePress(target, Qt::LeftButton, {}, local(from));
    constexpr int kSteps = 5;
    // The moves land at fifths of the way: from (0,0) to (100,50) they fall at (20,10), (40,20),
    // up to (100,50).
    for (int step = 1; step <= kSteps; ++step)
        QTest::mouseMove(target, local(from + (to - from) * step / kSteps));
    QTest::mouseRelease(target, Qt::LeftButton, {}, local(to));
    processEvents();
}
