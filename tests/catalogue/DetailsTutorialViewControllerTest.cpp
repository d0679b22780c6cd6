/*
 * Checks the tutorial screen's layout. The course image is shown at its device-independent size in
 * a full-width scroll view with no vertical indicator, and the content is as tall as the image.
 * Scrolling to the maximum offset brings the image's foot to the bottom of the view.
 */
#include "catalogue/DetailsTutorialViewController.h"

#include "platform/ui/ImageLibrary.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Window.h"
#include "support/UiTest.h"

// The tutorial picture at its own size, scrolled to its foot.
TEST_F(UiTest, DetailsTutorialShowsTheCoursePictureWholeInAScrollView)
{
    auto made = std::make_unique<DetailsTutorialViewController>();
    DetailsTutorialViewController* page = made.get();
    setRoot(std::make_unique<NavigationController>(std::move(made)));
    // Lets the pushed screen lay out before any size is read.
    processEvents();

    const QPixmap course = ImageLibrary::named(QStringLiteral("course"));
    ASSERT_FALSE(course.isNull());
    ScrollView* scroll = page->scrollView();
    EXPECT_TRUE(scroll->isVisible());
    EXPECT_FALSE(scroll->showsVerticalScrollIndicator());
    EXPECT_EQ(scroll->width(), Window::screenSize().width());
    EXPECT_EQ(page->image()->size(), course.deviceIndependentSize().toSize());
    EXPECT_EQ(scroll->contentSize(), QSize(Window::screenSize().width(), page->image()->height()));
    EXPECT_GT(scroll->contentSize().height(), scroll->height()) << "taller than the screen: it scrolls";
    scroll->setContentOffset(scroll->maximumContentOffset());
    // At the maximum offset, the view's bottom edge meets the image's bottom edge.
    EXPECT_EQ(scroll->contentOffset().y() + scroll->height(), page->image()->height());
}
