/*
 * Each of the two single HUDs keeps its state (kind, text, generation, showing screen) in plain
 * fields and redraws the overlay from it on each change. A notice schedules its own dismissal,
 * which runs only if no later show or dismiss has raised the generation.
 */
#include "platform/ui/Hud.h"

#include "platform/foundation/MainQueue.h"
#include "platform/ui/FrontScreen.h"
#include "platform/ui/HudView.h"
#include "platform/ui/ViewController.h"
#include "platform/ui/Window.h"

#include <QCoreApplication>
#include <algorithm>

Hud::Hud(QString objectName) : objectName_(std::move(objectName)) {}

Hud& Hud::progress()
{
    static Hud hud(QStringLiteral("progressHud"));
    return hud;
}

Hud& Hud::message()
{
    static Hud hud(QStringLiteral("messageHud"));
    return hud;
}

HudView* Hud::view() const
{
    return view_;
}

qint64 Hud::displayDurationMs(const QString& text)
{
    // Half a second plus 60 ms a character, kept between 1.5 and 5 seconds: 20 characters give 1.7
    // seconds.
    return std::clamp<qint64>(500 + 60 * text.size(), 1500, 5000);
}

bool Hud::wasShownBy(const ViewController* screen) const
{
    // A null pointer means no screen was in front or it has been destroyed, and either counts as
    // shown by any screen.
    return !shownBy_ || FrontScreen::oneHoldsTheOther(shownBy_, screen);
}

quint64 Hud::begin(Kind kind, const QString& status)
{
    kind_ = kind;
    text_ = status;
    shownBy_ = FrontScreen::current();
    return ++generation_;
}

void Hud::show(const QString& status)
{
    begin(Kind::Progress, status);
    render();
}

void Hud::showInfo(const QString& status)
{
    showNotice(Kind::Info, status);
}

void Hud::showSuccess(const QString& status)
{
    showNotice(Kind::Success, status);
}

void Hud::showError(const QString& status)
{
    showNotice(Kind::Error, status);
}

void Hud::showNotice(Kind kind, const QString& status)
{
    const quint64 generation = begin(kind, status);
    // Hud is not a QObject, so the application object serves as the task's context.
    MainQueue::after(displayDurationMs(status), QCoreApplication::instance(), [this, generation] {
        if (generation == generation_)
            dismiss();
    });
    render();
}

void Hud::dismiss(std::function<void()> completion)
{
    ++generation_;
    kind_ = Kind::None;
    text_.clear();
    render();
    if (completion)
        completion();
}

void Hud::render()
{
    // Even when hidden, the view takes the empty state before hiding.
    if (!isVisible()) {
        if (view_) {
            view_->showState(kind_, text_);
            view_->hide();
        }
        return;
    }
    Window* window = Window::keyWindow();
    if (!window)
        return;
    // After the key window changes, a view left on the old window is replaced by a new one on the
    // current key window.
    if (!view_ || Window::of(view_) != window) {
        if (view_)
            view_->deleteLater();
        view_ = new HudView(window);
        view_->setObjectName(objectName_);
        window->addOverlay(view_);
    }
    view_->showState(kind_, text_);
    view_->raise();
    view_->show();
}
