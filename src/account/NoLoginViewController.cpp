/*
 * The logged-out "我的" tab. viewDidLoad lays out a picture, a two-line hint and the login button
 * against the screen size. On every appearance viewWillAppear checks for a stored login. When one
 * is present, it replaces the whole navigation stack with the storyboard's user-centre scene. The
 * button pushes the login screen, which hides the bottom bar.
 */
#include "account/NoLoginViewController.h"

#include "account/AccentButton.h"
#include "account/AccountScenes.h"
#include "account/LoginViewController.h"
#include "platform/ui/Button.h"
#include "platform/ui/Font.h"
#include "platform/ui/ImageLibrary.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/Storyboard.h"
#include "platform/ui/Window.h"
#include "service/LoginToken.h"

#include <QLabel>
#include <vector>

NoLoginViewController::NoLoginViewController()
{
    setTitle(QStringLiteral("我的"));
}

void NoLoginViewController::viewDidLoad()
{
    ViewController::viewDidLoad();
    const QSize screen = Window::screenSize();
    auto* picture = new ImageView(view());
    picture->setObjectName(QStringLiteral("notlogon"));
    // Centred for a 220-wide picture (a 375 screen gives x 77); screens shorter than 568 start it
    // at 10 instead of 80.
    picture->setGeometry(screen.width() / 2 - 110, screen.height() < 568 ? 10 : 80, 220, 220);
    picture->setImage(ImageLibrary::named(QStringLiteral("notlogon")));

    auto* hint = new QLabel(view());
    hint->setObjectName(QStringLiteral("hint"));
    // QRect::bottom() is y + height − 1, so a picture at 80 ends at 299 and the hint starts at
    // 300, indented 10.
    hint->setGeometry(picture->x() + 10, picture->geometry().bottom() + 1, 220, 70);
    hint->setFont(Font::systemFontOfSize(15));
    hint->setWordWrap(true);
    hint->setText(QStringLiteral("登录后即可查看所有返利信息\n        一切尽在掌握之中"));

    Button* login = AccentButton::create(view(), QStringLiteral("登录"), 1);
    login->setGeometry(15, screen.height() - 180, screen.width() - 30, 45);
    connect(login, &QAbstractButton::clicked, this, &NoLoginViewController::clickBtnMethod);
}

// The user centre takes this page's place as the tab's root: pushed over it, it would get a back
// button that comes straight back to it, for ever.
void NoLoginViewController::viewWillAppear(bool animated)
{
    ViewController::viewWillAppear(animated);
    // Checked on each appearance, so a login stored while the tab was off screen takes effect as
    // soon as the tab returns.
    if (!LoginToken::isLoggedIn())
        return;
    NavigationController* navigation = navigationController();
    std::unique_ptr<ViewController> mine =
        Storyboard::instantiate(AccountScenes::kMineStoryboard, AccountScenes::kMineScene);
    // Without a navigation controller or a built scene, this page stays as it is.
    if (!navigation || !mine)
        return;
    std::vector<std::unique_ptr<ViewController>> stack;
    stack.push_back(std::move(mine));
    // A one-element stack makes the user centre the root, without animation, and removes this page
    // from the stack.
    navigation->setViewControllers(std::move(stack), false);
}

void NoLoginViewController::clickBtnMethod()
{
    NavigationController* navigation = navigationController();
    if (!navigation)
        return;
    auto login = std::make_unique<LoginViewController>();
    // Set before the push, which is when it takes effect.
    login->setHidesBottomBarWhenPushed(true);
    navigation->pushViewController(std::move(login), true);
}
