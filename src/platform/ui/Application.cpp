/*
 * Maps the watched window's events onto the Active, Inactive and Background states and tells the
 * delegate of each change. The transitions do nothing when already in their target state, and they
 * call one another so the delegate sees the steps between: going to the background from Active
 * resigns first, and becoming active from the background passes through the foreground. Closing
 * the window hides it and terminates, which quits the event loop after a fixed grace time.
 */
#include "platform/ui/Application.h"

#include "platform/foundation/Log.h"
#include "platform/foundation/MainQueue.h"
#include "platform/ui/ApplicationDelegate.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QWidget>

Application& Application::shared()
{
    static Application application;
    return application;
}

bool Application::launch(const QVariantMap& launchOptions)
{
    return delegate_ && delegate_->didFinishLaunchingWithOptions(launchOptions);
}

void Application::watch(QWidget* window)
{
    // Only one window is watched; removing the filter from the previous one stops its events from
    // counting.
    if (window_)
        window_->removeEventFilter(this);
    window_ = window;
    window->installEventFilter(this);
}

void Application::cancelAllLocalNotifications()
{
    Log::write(QStringLiteral("local notifications cancelled"));
}

void Application::enterBackground()
{
    if (state_ == State::Background)
        return;
    if (state_ == State::Active)
        resignActive();
    state_ = State::Background;
    if (delegate_)
        delegate_->applicationDidEnterBackground();
}

void Application::enterForeground()
{
    if (state_ != State::Background)
        return;
    // Coming to the foreground lands in Inactive; becomeActive then makes it Active.
    state_ = State::Inactive;
    if (delegate_)
        delegate_->applicationWillEnterForeground();
}

void Application::resignActive()
{
    if (state_ != State::Active)
        return;
    state_ = State::Inactive;
    if (delegate_)
        delegate_->applicationWillResignActive();
}

void Application::becomeActive()
{
    if (state_ == State::Active)
        return;
    // Acts only from Background, so from Inactive only didBecomeActive is sent.
    enterForeground();
    state_ = State::Active;
    if (delegate_)
        delegate_->applicationDidBecomeActive();
}

void Application::terminate()
{
    // Repeated closes or calls send willTerminate and schedule the quit only once.
    if (terminating_)
        return;
    terminating_ = true;
    if (delegate_)
        delegate_->applicationWillTerminate();
    // The delegate's last request gets a moment to leave before the process ends.
    MainQueue::after(kTerminationGraceMs, this, [] { QCoreApplication::quit(); });
}

bool Application::eventFilter(QObject* watched, QEvent* event)
{
    // Events for other objects pass through untouched.
    if (watched != window_)
        return false;
    switch (event->type()) {
    case QEvent::WindowStateChange:
        // Leaving the minimised state counts as becoming active.
        if (window_->isMinimized())
            enterBackground();
        else
            becomeActive();
        break;
    case QEvent::WindowActivate:
        becomeActive();
        break;
    case QEvent::WindowDeactivate:
        // A deactivation that comes with minimising is left to the state change, which goes to the
        // background.
        if (!window_->isMinimized())
            resignActive();
        break;
    case QEvent::Close:
        // The close is refused and the window only hidden, so the process stays up for the grace
        // time and ends through terminate.
        event->ignore();
        window_->hide();
        terminate();
        return true;
    default:
        break;
    }
    return false;
}

bool Application::openURL(const QUrl& url)
{
    // The delegate always gets empty options from here.
    return delegate_ && delegate_->openURL(url, {});
}
