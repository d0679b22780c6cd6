#include "kit/SuperViewController.h"

#include "kit/MyWebViewController.h"
#include "kit/ProductDetailRoute.h"
#include "platform/ui/Hud.h"
#include "platform/ui/ImageLibrary.h"
#include "platform/ui/NavigationBar.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/NavigationItem.h"
#include "platform/ui/Unwind.h"
#include "platform/ui/Window.h"

#include <QPushButton>

namespace {
constexpr int kBackButtonSide = 21;

} // namespace

// Below a tab's first screen the tab bar hides; the tab bar controller shows it again on that screen.
SuperViewController::SuperViewController()
{
    setHidesBottomBarWhenPushed(true);
}

void SuperViewController::viewDidLoad()
{
    ViewController::viewDidLoad();
    setBackgroundColor(Qt::white);
    if (NavigationController* navigation = navigationController()) {
        navigation->navigationBar()->setBarStyle(BarStyle::Default);
        navigation->navigationBar()->setTintColor(Qt::black);
    }
    initNavView();
}

void SuperViewController::setBackgroundColor(const QColor& color)
{
    view()->setAutoFillBackground(true);
    QPalette palette = view()->palette();
    palette.setColor(QPalette::Window, color);
    view()->setPalette(palette);
}

void SuperViewController::initNavView()
{
    // A plain image button: the picture as drawn, no bar tint and no pressed look of its own.
    auto* back = new QPushButton(navigationItem()->holder());
    back->setObjectName(backButtonName());
    back->setFlat(true);
    back->setStyleSheet(QStringLiteral("QPushButton { border: none; padding: 0; background: transparent; }"));
    back->setFocusPolicy(Qt::NoFocus);
    back->setIcon(QIcon(ImageLibrary::named(QStringLiteral("return"))));
    back->setIconSize(QSize(kBackButtonSide, kBackButtonSide));
    back->resize(kBackButtonSide, kBackButtonSide);
    connect(back, &QPushButton::clicked, this, &SuperViewController::LeftBtnMethod);
    back->show();
    navigationItem()->setLeftBarButtonItem(back);
}

// The first screen of a presented stack has nothing to pop back to: its back button dismisses the stack.
void SuperViewController::LeftBtnMethod()
{
    Unwind::closeScreen(this, true);
}

void SuperViewController::goWebWithUrl(const QString& url)
{
    auto web = std::make_unique<MyWebViewController>();
    web->setOpenUrl(url);
    if (NavigationController* navigation = navigationController())
        navigation->pushViewController(std::move(web), true);
}

void SuperViewController::goToProductDetailsWithId(const QString& goodsId, const QString& couponDes,
                                                   const QString& couponUrl)
{
    ProductDetailRoute::push(this, goodsId, couponDes, couponUrl);
}

void SuperViewController::applyBarLook(ViewController& screen)
{
    if (NavigationController* navigation = screen.navigationController()) {
        NavigationBar* bar = navigation->navigationBar();
        bar->setShadowImage(QPixmap());
        bar->setShadowHidden(false);
        bar->setTranslucent(false);
        bar->setBarTintColor(Qt::white);
    }
    if (Window* window = Window::keyWindow())
        window->setStatusBarStyle(StatusBarStyle::Default);
}

void SuperViewController::viewWillAppear(bool animated)
{
    Q_UNUSED(animated)
    applyBarLook(*this);
}

void SuperViewController::viewWillDisappear(bool animated)
{
    Q_UNUSED(animated)
    hudAsLeft_ = Hud::progress().generation();
}

// The HUD goes with the screen that showed it, if it still shows what it did as the screen began to
// go. The screen sliding in over this one may have shown it as it loaded, before this one heard it
// was going, or since (a reply's message): that one keeps it.
void SuperViewController::viewDidDisappear(bool animated)
{
    Q_UNUSED(animated)
    if (Hud::progress().generation() == hudAsLeft_ && Hud::progress().wasShownBy(this))
        Hud::progress().dismiss();
}
