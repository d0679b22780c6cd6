#pragma once

#include <QPointer>
#include <QString>
#include <functional>

class HudView;
class ViewController;

// A status HUD over the window: a spinner with an optional text, or a notice (info, success,
// error) that dismisses itself after a time that grows with its text. The app has two: the shared
// progress HUD and the message HUD that shows the service's messages. Each keeps what it shows
// readable, so that tests can assert what the user sees, and draws it on the key window (when there
// is one) as an overlay that lets taps through. Nothing here waits.
class Hud
{
public:
    enum class Kind { None, Progress, Info, Success, Error };

    static Hud& progress();
    static Hud& message();

    void show(const QString& status = {});
    void showInfo(const QString& status);
    void showSuccess(const QString& status);
    void showError(const QString& status);
    void dismiss(std::function<void()> completion = {});

    bool isVisible() const { return kind_ != Kind::None; }
    // Changes with every show and dismiss: tells whether what shows now is what showed when read.
    quint64 generation() const { return generation_; }
    // Whether what shows now came up while that screen was in front (it, a screen holding it, or one it
    // holds); also when no screen was, or that screen is gone.
    bool wasShownBy(const ViewController* screen) const;
    Kind kind() const { return kind_; }
    QString text() const { return text_; }
    // How long a notice with this text stays up.
    static qint64 displayDurationMs(const QString& text);
    // The overlay drawing this HUD, or nullptr while it has none.
    HudView* view() const;

private:
    explicit Hud(QString objectName);
    // A new state: stales the pending auto-dismiss and notes the screen in front.
    quint64 begin(Kind kind, const QString& status);
    void showNotice(Kind kind, const QString& status);
    void render();

    QString objectName_;
    Kind kind_ = Kind::None;
    QString text_;
    // Each change of state makes the pending auto-dismiss stale; it is never cancelled, because a
    // timer id of an earlier clock could name another task on the current one.
    quint64 generation_ = 0;
    QPointer<ViewController> shownBy_;
    QPointer<HudView> view_;
};
