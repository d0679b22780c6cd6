/*
 * Gives the distribution screens their navigation bar looks. It can swap the bar between a clear,
 * screen-tinted style and the plain one, add a colour strip behind a clear bar, and add a back
 * button. Each bar change goes through barOf. A screen outside a navigation controller gets no bar
 * change, and only its status-bar style is set.
 */
#include "earnings/FxBarLook.h"

#include "kit/ImageBarButton.h"
#include "platform/ui/Button.h"
#include "platform/ui/Font.h"
#include "platform/ui/NavigationBar.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/NavigationItem.h"
#include "platform/ui/ViewController.h"
#include "platform/ui/Window.h"

#include <QPixmap>

namespace {
constexpr int kTitleSize = 17;
constexpr int kBackButtonSide = 21;

void setStatusBarStyle(StatusBarStyle style)
{
    // With no key window the style change is skipped.
    if (Window* window = Window::keyWindow())
        window->setStatusBarStyle(style);
}

NavigationBar* barOf(ViewController& screen)
{
    NavigationController* navigation = screen.navigationController();
    return navigation ? navigation->navigationBar() : nullptr;
}

QPixmap clearImage()
{
    // A one-pixel transparent image stretches to a fully clear background and hides the hairline.
    QPixmap image(1, 1);
    image.fill(Qt::transparent);
    return image;
}
} // namespace

namespace FxBarLook {

void applyClear(ViewController& screen, const QColor& tint)
{
    if (NavigationBar* bar = barOf(screen)) {
        bar->setTintColor(tint);
        bar->setTitleColor(Qt::white);
        bar->setTitleFont(Font::systemFontOfSize(kTitleSize));
        bar->setBackgroundImage(clearImage());
        bar->setShadowImage(clearImage());
        bar->setBarStyle(BarStyle::Black);
    }
    setStatusBarStyle(StatusBarStyle::LightContent);
}

void restore(ViewController& screen)
{
    if (NavigationBar* bar = barOf(screen)) {
        // Null pixmaps take the custom background and shadow off again, so the bar draws its own.
        bar->setBackgroundImage(QPixmap());
        bar->setShadowImage(QPixmap());
        bar->setTintColor(Qt::white);
        bar->setTitleColor(Qt::black);
        bar->setTitleFont(Font::systemFontOfSize(kTitleSize));
    }
    setStatusBarStyle(StatusBarStyle::Default);
}

void addBarBackdrop(ViewController& screen, const QColor& color)
{
    auto* strip = new QWidget(screen.view());
    strip->setObjectName(QStringLiteral("barBackdrop"));
    strip->setGeometry(0, 0, Window::screenSize().width(), NavigationBar::kHeight);
    QPalette palette = strip->palette();
    palette.setColor(QPalette::Window, color);
    strip->setPalette(palette);
    strip->setAutoFillBackground(true);
    // Lowered below its siblings so that the screen's content draws over the strip.
    strip->lower();
}

void addBackButton(ViewController& screen, const QString& imageName)
{
    Button* back = makeImageBarButton(screen.navigationItem(), imageName, kBackButtonSide,
                                      QStringLiteral("returnButton"));
    // The connection's context is the screen itself, so the click handler is dropped along with
    // the screen and the captured reference is never used after it.
    QObject::connect(back, &Button::clicked, &screen, [&screen] {
        if (NavigationController* navigation = screen.navigationController())
            navigation->popViewController(true);
    });
    screen.navigationItem()->setLeftBarButtonItem(back);
}

} // namespace FxBarLook
