/*
 * animWithWindow adds a picture overlay to the window, makes the root view ignore mouse events and
 * schedules fadeOut after kHoldMs. fadeOut runs an eased animation that scales the picture from 1
 * to 2 and its alpha from 1 to 0. end then returns touches to the root of that moment, removes the
 * picture, starts the version check and deletes this object. showImage may swap the picture at any
 * time while it remains. Both pointers are QPointers, so a deleted window or view reads as null.
 */
#include "app/CoreLaunchLite.h"

#include "app/QJCheckVersionUpdate.h"
#include "platform/foundation/MainQueue.h"
#include "platform/ui/ClockAnimation.h"
#include "platform/ui/ImageLibrary.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/ViewController.h"
#include "platform/ui/Window.h"

#include <QCoreApplication>

namespace {
constexpr qreal kFinalScale = 2.0;

void setTakesTouches(QWidget* view, bool takes)
{
    // Mouse events pass through the view when it should not take touches.
    view->setAttribute(Qt::WA_TransparentForMouseEvents, !takes);
}

QWidget* rootView(const Window* window)
{
    ViewController* root = window ? window->rootViewController() : nullptr;
    return root ? root->view() : nullptr;
}
} // namespace

CoreLaunchLite::CoreLaunchLite(QObject* parent) : QObject(parent) {}

void CoreLaunchLite::animWithWindow(Window* window, const QPixmap& image)
{
    window_ = window;
    if (window) {
        // Above the content, not in the root's view: start-up may put the tab shell in place long
        // before the hold ends. It takes the touches meant for whichever root lies under it.
        imageV_ = new ImageView(image.isNull() ? launchImage() : image);
        imageV_->setObjectName(QStringLiteral("launchOverlay"));
        imageV_->setUserInteractionEnabled(true);
        window->addOverlay(imageV_);
        imageV_->show();
    }
    // The root view stops taking mouse events here; end gives them back.
    if (QWidget* view = rootView(window))
        setTakesTouches(view, false);
    MainQueue::after(kHoldMs, this, [this] { fadeOut(); });
}

void CoreLaunchLite::showImage(const QPixmap& image)
{
    if (imageV_ && !image.isNull())
        imageV_->setImage(image);
}

QPixmap CoreLaunchLite::launchImage() const
{
    // Without a window, the screen size picks the image.
    const int height = window_ ? window_->height() : Window::screenSize().height();
    return ImageLibrary::named(launchImageName(height));
}

QString CoreLaunchLite::launchImageName(int screenHeight)
{
    // Heights 568, 667 and 736 each have their own image, 414 shares the 736 image, and any other
    // height gets the plain one.
    switch (screenHeight) {
    case 568:
        return QStringLiteral("LaunchImage-700-568h");
    case 667:
        return QStringLiteral("LaunchImage-800-667h");
    case 736:
    case 414:
        return QStringLiteral("LaunchImage-800-Portrait-736h");
    default:
        return QStringLiteral("LaunchImage-700");
    }
}

// The end comes on the clock all the same, should the picture have gone with its window.
void CoreLaunchLite::fadeOut()
{
    auto* animation = new ClockAnimation(this);
    animation->start(
        kFadeMs, ClockAnimation::Curve::EaseOut,
        [this](qreal progress) {
            if (!imageV_)
                return;
            // Progress 0.5 gives scale 1.5 and alpha 0.5; at 1 the picture is twice its size and
            // fully transparent.
            imageV_->setScale(1.0 + (kFinalScale - 1.0) * progress);
            imageV_->setAlpha(1.0 - progress);
        },
        [this](bool) { end(); });
}

void CoreLaunchLite::end()
{
    // The root looked up here is the one in place now. It may be a shell set during the hold
    // rather than the root that was made untouchable at the start.
    if (QWidget* view = rootView(window_))
        setTakesTouches(view, true);
    if (imageV_) {
        imageV_->hide();
        imageV_->deleteLater();
    }
    checkVerionUpdate();
    deleteLater();
}

void CoreLaunchLite::checkVerionUpdate()
{
    (new QJCheckVersionUpdate(QCoreApplication::instance()))->showAlertView();
    Q_EMIT versionCheckRequested();
}
