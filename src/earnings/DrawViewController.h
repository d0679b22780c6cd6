#pragma once

#include "platform/ui/ViewController.h"

// The withdrawal web page. Screens of other subsystems make it through the storyboard registry, so
// its address is a property they can set by name.
class DrawViewController : public ViewController
{
    Q_OBJECT
    Q_PROPERTY(QString url READ url WRITE setUrl)

public:
    DrawViewController() { setTitle(QStringLiteral("提现")); }

    QString url() const { return url_; }
    void setUrl(const QString& url) { url_ = url; }

private:
    QString url_;
};
