/*
 * Builds the loading cover: a container laid over the key window, then a half-transparent black
 * rounded box and a started large spinner, both centred on the container as its children.
 */
#include "kit/Helper.h"

#include "kit/UIViewKRLayout.h"
#include "platform/ui/ActivityIndicatorView.h"
#include "platform/ui/Window.h"

namespace {
constexpr int kBoxSide = 100;

// Moves the view so that its centre meets the container's centre. A 320×480 container has its
// centre at (159, 239), and the 100-point box has its centre at (49, 49), so the box goes to (110,
// 190).
QWidget* centred(QWidget* view, const QWidget* container)
{
    view->move(container->rect().center() - view->rect().center());
    return view;
}
} // namespace

QWidget* Helper::initLoadingViewInView()
{
    Window* window = Window::keyWindow();
    if (!window)
        return nullptr;
    auto* container = new QWidget;
    container->setObjectName(QStringLiteral("loadingView"));
    // The container is put in the window before anything is centred, because centred() reads its
    // rect at the moment of the call.
    window->addOverlay(container);

    auto* box = new QWidget(container);
    box->setObjectName(QStringLiteral("loadingBox"));
    box->setAutoFillBackground(true);
    QPalette palette = box->palette();
    palette.setColor(QPalette::Window, QColor(0, 0, 0, 128));
    box->setPalette(palette);
    box->resize(kBoxSide, kBoxSide);
    UIView::setCornerRadius(box, 5);
    centred(box, container);

    auto* indicator = new ActivityIndicatorView(ActivityIndicatorView::Style::WhiteLarge, container);
    // The wheel is sized first, because centring reads the wheel's own rect.
    indicator->resize(indicator->sizeHint());
    centred(indicator, container);
    indicator->startAnimating();
    container->show();
    return container;
}
