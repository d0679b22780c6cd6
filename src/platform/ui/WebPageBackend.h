#pragma once

#include <QPointF>
#include <QSizeF>
#include <QString>
#include <QUrl>
#include <QVariant>
#include <functional>

class QColor;
class QObject;
class QWidget;

// A page of the web engine, as the engine module makes it. It reports to its delegate and never opens
// a dialog of its own; local content reaches neither files nor remote addresses.
class WebPageBackend
{
public:
    virtual ~WebPageBackend() = default;

    virtual void load(const QUrl& url) = 0;
    virtual void setHtml(const QString& html, const QUrl& baseUrl) = 0;
    virtual void reload() = 0;
    virtual void stop() = 0;
    virtual bool canGoBack() const = 0;
    virtual void goBack() = 0;
    // The address one step back in the history; empty when there is none.
    virtual QUrl backUrl() const = 0;
    virtual QUrl url() const = 0;
    virtual QString title() const = 0;
    virtual void runJavaScript(const QString& script, std::function<void(const QVariant&)> callback) = 0;
    virtual QPointF scrollPosition() const = 0;
    // The size of the whole page, in CSS pixels.
    virtual QSizeF contentsSize() const = 0;
    // What the view shows where the page has drawn nothing, before its first frame too.
    virtual void setBackgroundColor(const QColor& colour) = 0;
    // The view that draws the page, made in the parent; the page goes before it.
    virtual QWidget* createView(QWidget* parent) = 0;
    // Gives the page's scripts the object under the name through a web channel, and runs the body in
    // every document of the main frame before the document's own scripts, as a function of its own in
    // which the channel's client `QWebChannel` is defined.
    virtual void publish(QObject* object, const QString& name, const QString& body) = 0;
};
