#pragma once

#include "platform/ui/StatusBar.h"

#include <QList>
#include <QPointer>
#include <QWidget>
#include <memory>

class ViewController;

// The phone's screen: a top-level widget of 375 x 667 points by default (one point is one pixel),
// its root view controller's view filling it, the 20-point status bar laid over the top, and above
// everything an overlay layer for HUDs, toasts, alerts and floating buttons.
class Window : public QWidget
{
    Q_OBJECT

public:
    enum class OverlayPlacement { FillWindow, KeepGeometry };

    static QSize defaultScreenSize() { return {375, 667}; }

    explicit Window(QSize screenSize = defaultScreenSize());
    ~Window() override;

    // The window last made key and visible, or nullptr.
    static Window* keyWindow();
    // The window containing the widget, or nullptr.
    static Window* of(const QWidget* widget);
    // The size of the key window's screen, or the default one when no window is up yet.
    static QSize screenSize();

    void setScreenSize(QSize size);
    void makeKeyAndVisible();
    bool isKeyWindow() const { return keyWindow() == this; }

    // Replaces the whole tree: the old root disappears and is deleted on the next turn of the event
    // loop (so it may be replaced from inside one of its own callbacks), the new root appears.
    void setRootViewController(std::unique_ptr<ViewController> controller);
    ViewController* rootViewController() const { return root_.get(); }

    StatusBar* statusBar() const { return statusBar_; }
    StatusBarStyle statusBarStyle() const { return statusBar_->style(); }
    void setStatusBarStyle(StatusBarStyle style) { statusBar_->setStyle(style); }
    bool isStatusBarHidden() const { return statusBar_->isHidden(); }
    void setStatusBarHidden(bool hidden) { statusBar_->setHidden(hidden); }

    // Puts the widget above all content and earlier overlays, adopting it. FillWindow keeps it as
    // large as the window; KeepGeometry leaves its frame to the caller. The caller shows it.
    void addOverlay(QWidget* widget, OverlayPlacement placement = OverlayPlacement::FillWindow);

    // For view controllers: the full-screen views of presented controllers, above the root's.
    void showPresentedView(QWidget* view);
    void hidePresentedView(QWidget* view);

    QImage grabScreenshot();

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Escape: the topmost cancellable overlay, if any, is cancelled; false when none takes it.
    bool cancelTopOverlay();
    void installRootView(ViewController* controller);
    void fillWindow(QWidget* widget) const;

    std::unique_ptr<ViewController> root_;
    StatusBar* statusBar_;
    QList<QPointer<QWidget>> presentedViews_;
    QList<QPointer<QWidget>> fillOverlays_;
    bool visible_ = false;
    quint64 transitions_ = 0;
};
