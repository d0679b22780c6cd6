#pragma once

#include <QObject>
#include <QPointer>
#include <QVariantMap>

class ApplicationDelegate;
class QUrl;
class QWidget;

// The running application as its delegate sees it. The window's state stands for the phone's: a
// minimised window is in the background, an inactive one resigned, and closing it terminates the
// application once its last work (such as a final request) is done or a grace time has passed.
class Application : public QObject
{
public:
    enum class State { Active, Inactive, Background };

    static Application& shared();

    void setDelegate(ApplicationDelegate* delegate) { delegate_ = delegate; }
    ApplicationDelegate* delegate() const { return delegate_; }
    bool launch(const QVariantMap& launchOptions = {});
    // Follows the window's activation, minimising and closing.
    void watch(QWidget* window);

    State applicationState() const { return state_; }
    int applicationIconBadgeNumber() const { return badgeNumber_; }
    void setApplicationIconBadgeNumber(int number) { badgeNumber_ = number; }
    void cancelAllLocalNotifications();
    // Hands an address of the app's scheme to the delegate, as the system does when another app
    // returns to this one; false without a delegate.
    bool openURL(const QUrl& url);

    // The events the window's state gives; tests call them directly.
    void enterBackground();
    void enterForeground();
    void resignActive();
    void becomeActive();
    void terminate();

    static constexpr qint64 kTerminationGraceMs = 1000;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    ApplicationDelegate* delegate_ = nullptr;
    QPointer<QWidget> window_;
    State state_ = State::Inactive;
    int badgeNumber_ = 0;
    bool terminating_ = false;
};
