/*
 * Adds tap actions to views and tells whether a view can be seen in the key window. It judges a
 * view's opacity by an image view's own alpha or by an opacity effect.
 */
#include "kit/UIViewExtension.h"

#include "kit/TapGesture.h"
#include "platform/foundation/Guarded.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Window.h"

#include <QGraphicsOpacityEffect>

namespace UIView {

namespace {
// At or below this opacity a view counts as unseen.
constexpr qreal kFaintAlpha = 0.01;

// Image views draw their own alpha; other views fade through an opacity effect.
qreal alphaOf(const QWidget* view)
{
    if (const auto* image = qobject_cast<const ImageView*>(view))
        return image->alpha();
    if (const auto* effect = qobject_cast<const QGraphicsOpacityEffect*>(view->graphicsEffect()))
        return effect->isEnabled() ? effect->opacity() : 1.0;
    return 1.0;
}
} // namespace

void addTarget(QWidget* view, const QObject* target, std::function<void()> action)
{
    view->setAttribute(Qt::WA_TransparentForMouseEvents, false);
    // Without a target, the action is guarded by the view itself.
    new TapGesture(view, guarded(target ? target : view, std::move(action)));
}

bool isShowingOnKeyWindow(const QWidget* view)
{
    if (!view->isVisible() || alphaOf(view) <= kFaintAlpha)
        return false;
    Window* window = Window::keyWindow();
    if (!window || Window::of(view) != window)
        return false;
    // The frame in window coordinates. A view scrolled wholly out, such as one at x -50 and 40
    // wide, ends at -10 and does not intersect.
    const QRect frame(view->mapTo(window, QPoint()), view->size());
    return frame.intersects(window->rect());
}

} // namespace UIView
