#pragma once

#include <QString>
#include <QUrl>

// What a web page of the engine module tells the view that owns it.
class WebPageDelegate
{
public:
    enum class LoadStatus { Started, Succeeded, Stopped, Failed };

    virtual void pageLoadingChanged(LoadStatus status, const QString& error) = 0;
    virtual void pageTitleChanged(const QString& title) = 0;
    // The page's alert(); its script has already gone on.
    virtual void pageAlert(const QString& message) = 0;
    // Asked before every navigation of the page (links, redirects, scripts, frames).
    virtual bool pageMayNavigate(const QUrl& url) = 0;
    // A line for the app's log: the page's console, and the confirm() and prompt() it was refused.
    virtual void pageLog(const QString& line) = 0;

protected:
    ~WebPageDelegate() = default;
};
