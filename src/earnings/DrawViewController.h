#pragma once

#include "platform/ui/ViewController.h"

#include <QPointer>

class RefreshHeader;
#include "platform/ui/WebView.h"

// The withdrawal web page, with "提现记录" to the withdrawal records. While it exists, confirming the
// page's alert that no Alipay account is bound opens the profile, where the account is bound; the
// page reloads when it shows again after that, so that it shows the account just bound. Screens
// of other subsystems make it through the storyboard registry, so its address is a property they can
// set by name.
class DrawViewController : public ViewController
{
    Q_OBJECT
    Q_PROPERTY(QString url READ url WRITE setUrl)

public:
    DrawViewController();
    ~DrawViewController() override;

    QString url() const { return url_; }
    void setUrl(const QString& url) { url_ = url; }
    WebView* webView() const { return webView_; }

    // Back in the page's history, or else leaves. The pages here show money, so the one back there is
    // loaded anew, never shown as it was left (the balance before a withdrawal, the amount typed).
    void SaoMiao();
    // Pushes the withdrawal records.
    void RightBtnMethod();

protected:
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void viewWillDisappear(bool animated) override;

private:
    void setupNav();
    void tongzhi();

    QString url_;
    QPointer<WebView> webView_;
    RefreshHeader* refreshHeader_ = nullptr;
    bool reloadOnReturn_ = false;
};
