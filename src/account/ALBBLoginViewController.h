#pragma once

#include "platform/sdk/TradeResult.h"
#include "platform/sdk/TradeSession.h"
#include "platform/ui/TableView.h"
#include "platform/ui/ViewController.h"

#include <QPointer>
#include <QStringList>
#include <functional>
#include <memory>

class Window;

// A trial page of the trade SDK's account login, reached by no screen of the app: one row per way
// to show the login (standard, web, with the back button, on a window of its own), the logout and a
// marketplace page that uses the login. Each row names its action as detail text.
class ALBBLoginViewController : public ViewController
{
    Q_OBJECT

public:
    ALBBLoginViewController();
    ~ALBBLoginViewController() override;

    QStringList titles() const { return titles_; }
    QStringList classNames() const { return classNames_; }
    TableView* tableView() const { return tableView_; }
    Window* window() const { return window_.get(); }

    // A tap on the row with that text.
    void didSelectRow(const QString& text);
    void showLogin();
    void showLoginH5();
    void showLoginH5_BackConfig();
    void showLoginH5_RootView_BackConfig();
    void logout();
    void bindWebViewTaobaoLoginService();

    static bool didFinishLaunchingWithOptions();
    // The marketplace page of the last row.
    static QString testPageUrl();

protected:
    void viewDidLoad() override;
    void viewDidDisappear(bool animated) override;

private:
    // The session when there is one, else the login over this page.
    void loginOverPage();
    void releaseWindow();

    QStringList titles_;
    QStringList classNames_;
    QPointer<TableView> tableView_;
    std::unique_ptr<Window> window_;
    std::function<void(const TradeSession&)> loginSuccessCallback_;
    std::function<void(const TradeError&)> loginFailedCallback_;
};
