#include "platform/ui/Hud.h"

#include "platform/foundation/MainQueue.h"

#include <QCoreApplication>
#include <algorithm>

Hud& Hud::progress()
{
    static Hud hud;
    return hud;
}

Hud& Hud::message()
{
    static Hud hud;
    return hud;
}

qint64 Hud::displayDurationMs(const QString& text)
{
    return std::clamp<qint64>(500 + 60 * text.size(), 1500, 5000);
}

void Hud::show(const QString& status)
{
    MainQueue::cancel(dismissTimer_);
    kind_ = Kind::Progress;
    text_ = status;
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
    MainQueue::cancel(dismissTimer_);
    kind_ = kind;
    text_ = status;
    dismissTimer_ = MainQueue::after(displayDurationMs(status), QCoreApplication::instance(), [this] { dismiss(); });
}

void Hud::dismiss(std::function<void()> completion)
{
    MainQueue::cancel(dismissTimer_);
    dismissTimer_ = 0;
    kind_ = Kind::None;
    text_.clear();
    if (completion)
        completion();
}
