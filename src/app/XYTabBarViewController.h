#pragma once

#include "app/tabbarDelegate.h"
#include "platform/ui/TabBarController.h"

#include <QPointer>
#include <memory>

class XYTabBar;

// The window's root once the app has started: four or five tabs, each in its own navigation
// controller, under the custom tab bar. Which tabs show, and which screen "我的" shows, are read from
// the user defaults when the shell is built; a new login state means a new shell.
class XYTabBarViewController : public TabBarController, public tabbarDelegate
{
    Q_OBJECT

public:
    // Observed, never posted by the app itself: rebuilds the bar and the tabs.
    static QString refreshTokenNotification() { return QStringLiteral("RefreshToken"); }

    XYTabBarViewController();
    ~XYTabBarViewController() override;

    static std::unique_ptr<XYTabBarViewController> mainViewController();

    XYTabBar* costomTabBar() const;
    // The login token read when the tabs were built; the empty text when none was stored.
    const QString& builtWithToken() const { return builtWithToken_; }

    void tabBarDidselectedButtonFromTo(XYTabBar* tabBar, int from, int to) override;

protected:
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void viewDidLayoutSubviews() override;

private:
    // Tells the service's web side the current token.
    void loadDateMethod();
    void setUpTabBar();
    void setUpAllChildViewController();
    void initFourTabbarMethod();
    void initFiveTabbarMethod();
    // Does nothing for a missing screen (a scene that was not registered).
    void setupChildViewController(std::unique_ptr<ViewController> childVc, const QString& title,
                                  const QString& imageName, const QString& seleceImageName);
    void addHomeTab();
    void addHightRebatesTab();
    void addRebatesTab();
    void addCategoryTab();
    void addMineTab();
    void removeSystemTabBarButtons();
    void tongzhi();

    QString builtWithToken_;
    QPointer<XYTabBar> costomTabBar_;
};
