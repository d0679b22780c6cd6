#include "platform/ui/Window.h"

#include "platform/ui/Cancellable.h"
#include "platform/ui/EventReceiver.h"
#include "platform/ui/Font.h"
#include "platform/ui/ViewController.h"

#include <QApplication>
#include <QImage>
#include <QKeyEvent>
#include <QPainter>

namespace {
QPointer<Window>& key()
{
    static QPointer<Window> window;
    return window;
}
} // namespace

Window::Window(QSize screenSize) : statusBar_(new StatusBar(this))
{
    setObjectName(QStringLiteral("window"));
    setFont(Font::systemFontOfSize(17));
    setScreenSize(screenSize);
    qApp->installEventFilter(this);
}

// The tree goes first, while the widgets its views sit in still exist.
Window::~Window()
{
    root_.reset();
}

Window* Window::keyWindow()
{
    return key().data();
}

Window* Window::of(const QWidget* widget)
{
    return widget ? qobject_cast<Window*>(widget->window()) : nullptr;
}

QSize Window::screenSize()
{
    return key() ? key()->size() : defaultScreenSize();
}

void Window::setScreenSize(QSize size)
{
    setFixedSize(size);
}

void Window::makeKeyAndVisible()
{
    key() = this;
    show();
    if (visible_)
        return;
    visible_ = true;
    ViewController::transition(transitions_, nullptr, root_.get(), ViewController::Appearance::Appeared,
                               false, {});
}

void Window::setRootViewController(std::unique_ptr<ViewController> controller)
{
    ViewController* old = root_.release();
    QList<QPointer<QWidget>> oldViews = presentedViews_;
    QPointer<ViewController> leaving = old;
    if (old) {
        // Dies on the next turn of the event loop, after its last callbacks below.
        old->disposeLater();
        oldViews.append(old->isViewLoaded() ? old->view() : nullptr);
        while (leaving->presentedViewController())
            leaving = leaving->presentedViewController();
    }
    root_ = std::move(controller);
    ViewController* root = root_.get();
    const auto hideOldViews = [this, oldViews] {
        for (const QPointer<QWidget>& view : oldViews) {
            if (view)
                hidePresentedView(view);
        }
    };
    ViewController::transition(transitions_, leaving, root,
                               visible_ ? ViewController::Appearance::Appeared
                                        : ViewController::Appearance::Disappeared,
                               false, {.swapViews = [this, root, hideOldViews] {
                                   if (root)
                                       installRootView(root);
                                   hideOldViews();
                               }});
    // A newer replacement from inside a callback skips the swap above; the old views go all the same.
    hideOldViews();
}

// Escape is taken before the widget with the focus sees it: a web page under an alert keeps the focus
// and would swallow the key.
bool Window::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::KeyPress)
        return false;
    const auto* key = static_cast<QKeyEvent*>(event);
    const QWidget* widget = EventReceiver::widget(watched);
    if (key->key() != Qt::Key_Escape || key->modifiers() != Qt::NoModifier || !widget ||
        widget->window() != this)
        return false;
    if (!cancelTopOverlay())
        return false;
    event->accept();
    return true;
}

// Only the topmost takes it, even when it has no cancel button: the one beneath waits its turn.
bool Window::cancelTopOverlay()
{
    const QObjectList& layers = children();
    for (auto layer = layers.crbegin(); layer != layers.crend(); ++layer) {
        auto* widget = qobject_cast<QWidget*>(*layer);
        auto* overlay = dynamic_cast<Cancellable*>(*layer);
        if (widget && overlay && widget->isVisible()) {
            overlay->cancel();
            return true;
        }
    }
    return false;
}

void Window::installRootView(ViewController* controller)
{
    QWidget* view = controller->view();
    if (view->parentWidget() != this)
        view->setParent(this);
    fillWindow(view);
    view->stackUnder(statusBar_);
    view->show();
}

void Window::addOverlay(QWidget* widget, OverlayPlacement placement)
{
    if (widget->parentWidget() != this)
        widget->setParent(this);
    widget->raise();
    if (placement == OverlayPlacement::FillWindow) {
        if (!fillOverlays_.contains(widget))
            fillOverlays_.append(widget);
        fillWindow(widget);
    }
}

void Window::showPresentedView(QWidget* view)
{
    if (view->parentWidget() != this)
        view->setParent(this);
    fillWindow(view);
    view->stackUnder(statusBar_);
    view->show();
    if (!presentedViews_.contains(view))
        presentedViews_.append(view);
}

void Window::hidePresentedView(QWidget* view)
{
    view->hide();
    presentedViews_.removeAll(view);
}

QImage Window::grabScreenshot()
{
    return grab().toImage();
}

void Window::fillWindow(QWidget* widget) const
{
    widget->setGeometry(rect());
}

// Where no view covers it, the phone's window is black. It is painted, not set in the palette, which
// every view would inherit.
void Window::paintEvent(QPaintEvent*)
{
    QPainter(this).fillRect(rect(), Qt::black);
}

void Window::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    statusBar_->setGeometry(0, 0, width(), StatusBar::kHeight);
    if (root_ && root_->isViewLoaded())
        fillWindow(root_->view());
    fillOverlays_.removeAll(nullptr);
    presentedViews_.removeAll(nullptr);
    for (const QList<QPointer<QWidget>>* views : {&presentedViews_, &fillOverlays_}) {
        for (const QPointer<QWidget>& view : *views)
            fillWindow(view);
    }
}
