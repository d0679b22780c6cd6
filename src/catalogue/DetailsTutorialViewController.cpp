/*
 * Builds the tutorial screen once its view loads. A scroll view fills the screen minus the
 * navigation bar's height and holds the picture "course" at its own device-independent size. The
 * content height is set to the picture's height, so the whole picture can be scrolled through.
 */
#include "catalogue/DetailsTutorialViewController.h"

#include "platform/ui/ImageLibrary.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/NavigationBar.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Window.h"

void DetailsTutorialViewController::viewDidLoad()
{
    SuperViewController::viewDidLoad();
    const QSize screen = Window::screenSize();
    scrollView_ = new ScrollView(view());
    scrollView_->setObjectName(QStringLiteral("scrollView"));
    // The room under the bar, so that the picture's foot can be scrolled into view.
    scrollView_->setGeometry(0, 0, screen.width(), screen.height() - NavigationBar::kHeight);
    scrollView_->setShowsVerticalScrollIndicator(false);
    image_ = new ImageView(ImageLibrary::named(QStringLiteral("course")), scrollView_->contentView());
    image_->setObjectName(QStringLiteral("image"));
    // Must run before the next line, which reads the picture's height from this size.
    image_->resize(image_->image().deviceIndependentSize().toSize());
    // The content is exactly as wide as the screen, so only vertical scrolling is possible.
    scrollView_->setContentSize(QSize(screen.width(), image_->height()));
}
