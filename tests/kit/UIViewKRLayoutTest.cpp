/*
 * Checks UIView frame helpers. Readers and setters each change one edge, the centre, the size or
 * the origin and keep the rest of the frame. The kr_ placers set a view beside or level with
 * another view, reading the anchor's frame in the view's superview's coordinates. Other helpers
 * fill the superview, remove all subviews, shake a view and slide subviews in and out, leaving any
 * view tagged kFixedSubviewTag in place. Corner radius clips the view's painting, and the border
 * is drawn over its content. The timed effects are stepped with advance.
 */
#include "kit/UIViewKRLayout.h"

#include "kit/UIViewIBExtension.h"
#include "platform/ui/Window.h"
#include "support/AppTest.h"

#include <QImage>
#include <QPointer>

class UIViewKRLayoutTest : public AppTest
{
protected:
    // Each view made here is owned by its parent, and root_ deletes them all with the fixture.
    QWidget* child(QWidget* parent, QRect frame)
    {
        auto* view = new QWidget(parent);
        view->setGeometry(frame);
        return view;
    }

    QWidget root_;
};

TEST_F(UIViewKRLayoutTest, AccessorsReadAndSetOneEdgeKeepingTheRest)
{
    QWidget* view = child(&root_, {10, 20, 30, 40});
    // For the frame (10, 20, 30, 40): right is 10 + 30, bottom is 20 + 40, and the centre is 10 +
    // 15 and 20 + 20.
    EXPECT_EQ(UIView::right(view), 40);
    EXPECT_EQ(UIView::bottom(view), 60);
    EXPECT_EQ(UIView::centerX(view), 25);
    EXPECT_EQ(UIView::centerY(view), 40);
    struct Case
    {
        const char* name;
        std::function<void(QWidget*)> set;
        QRect expected;
    };
    for (const Case& c : {
             // Setters move rather than resize. setRight 100 gives x 100 - 30 = 70, setBottom 100
             // gives y 100 - 40 = 60, and setCenterX 100 gives x 100 - 15 = 85.
             Case{"right", [](QWidget* v) { UIView::setRight(v, 100); }, {70, 20, 30, 40}},
             Case{"bottom", [](QWidget* v) { UIView::setBottom(v, 100); }, {10, 60, 30, 40}},
             Case{"left", [](QWidget* v) { UIView::setLeft(v, 5); }, {5, 20, 30, 40}},
             Case{"top", [](QWidget* v) { UIView::setTop(v, 5); }, {10, 5, 30, 40}},
             Case{"width", [](QWidget* v) { UIView::setWidth(v, 50); }, {10, 20, 50, 40}},
             Case{"height", [](QWidget* v) { UIView::setHeight(v, 50); }, {10, 20, 30, 50}},
             Case{"size",
                  [](QWidget* v) {
                      UIView::setSize(v, {1, 2});
                  },
                  {10, 20, 1, 2}},
             Case{"origin",
                  [](QWidget* v) {
                      UIView::setOrigin(v, {1, 2});
                  },
                  {1, 2, 30, 40}},
             Case{"centerX", [](QWidget* v) { UIView::setCenterX(v, 100); }, {85, 20, 30, 40}},
             Case{"centerY", [](QWidget* v) { UIView::setCenterY(v, 100); }, {10, 80, 30, 40}},
         }) {
        SCOPED_TRACE(c.name);
        // Each case starts from the same frame, so one case cannot affect the next.
        view->setGeometry(10, 20, 30, 40);
        c.set(view);
        EXPECT_EQ(view->geometry(), c.expected);
    }
    root_.resize(200, 300);
    view->setGeometry(10, 20, 30, 40);
    // The gap from the view's bottom to the superview's bottom: 300 - 60 = 240.
    EXPECT_EQ(UIView::bottomFromSuperView(view), 240);
}

TEST_F(UIViewKRLayoutTest, PlacesAViewByAnotherAcrossSuperviews)
{
    QWidget* anchor = child(&root_, {50, 20, 60, 40});
    QWidget* view = child(&root_, {0, 0, 30, 10});
    // kr_top puts the view's top 10 below the anchor's bottom: 20 + 40 + 10 = 70.
    UIView::kr_top(view, 10, anchor);
    EXPECT_EQ(view->y(), 70);
    // kr_bottom puts the view's bottom 10 above the anchor's top: 20 - 10 - 10 = 0.
    UIView::kr_bottom(view, 10, anchor);
    EXPECT_EQ(view->y(), 0);
    // kr_left ends the view 5 before the anchor's left edge, 50 - 5 - 30 = 15. kr_right starts it
    // 5 past the right edge, 50 + 60 + 5 = 115.
    UIView::kr_left(view, 5, anchor);
    EXPECT_EQ(view->x(), 15);
    UIView::kr_right(view, 5, anchor);
    EXPECT_EQ(view->x(), 115);

    // In a container at (100, 200) the anchor's frame reads in the container's coordinates.
    QWidget* container = child(&root_, {100, 200, 200, 200});
    QWidget* inner = child(container, {0, 0, 20, 20});
    // The anchor's bottom, 60 in root, reads as 60 - 200 = -140 in the container, so inner's y
    // becomes -130.
    UIView::kr_top(inner, 10, anchor);
    EXPECT_EQ(inner->y(), 20 + 40 + 10 - 200);
    UIView::kr_centerXEqualToView(inner, anchor);
    // The anchor's centre x of 80 reads as 80 - 100 = -20 in the container.
    EXPECT_EQ(UIView::centerX(inner), 80 - 100);
    UIView::kr_centerYEqualToView(inner, anchor);
    EXPECT_EQ(UIView::centerY(inner), 40 - 200);
    UIView::kr_sizeEqualToView(inner, anchor);
    EXPECT_EQ(inner->size(), QSize(60, 40));
    // Width and height copy straight across, with no coordinate change.
    UIView::kr_widthEqualToView(inner, view);
    UIView::kr_heightEqualToView(container, view);
    EXPECT_EQ(inner->width(), 30);
    EXPECT_EQ(container->height(), 10);
    // topSuperView climbs to the outermost parent, and a view with no parent returns itself.
    EXPECT_EQ(UIView::topSuperView(inner), &root_);
    EXPECT_EQ(UIView::topSuperView(&root_), &root_);
}

TEST_F(UIViewKRLayoutTest, FillsItsSuperviewOrNothingWithoutOne)
{
    root_.resize(300, 200);
    QWidget* view = child(&root_, {10, 20, 30, 40});
    // kr_fillWidth takes the superview's full width and keeps y and height; kr_fillHeight does the
    // same for height.
    UIView::kr_fillWidth(view);
    EXPECT_EQ(view->geometry(), QRect(0, 20, 300, 40));
    UIView::kr_fillHeight(view);
    EXPECT_EQ(view->geometry(), QRect(0, 0, 300, 200));
    view->setGeometry(10, 20, 30, 40);
    UIView::kr_fill(view);
    EXPECT_EQ(view->geometry(), QRect(0, 0, 300, 200));

    QWidget alone;
    alone.setGeometry(10, 20, 30, 40);
    UIView::kr_fillWidth(&alone);
    // With no superview the width is set to 0, not left as it was.
    EXPECT_EQ(alone.width(), 0);
}

TEST_F(UIViewKRLayoutTest, RemovesEverySubview)
{
    QList<QPointer<QWidget>> views;
    for (int i = 0; i < 3; ++i)
        views << child(&root_, {0, 0, 10, 10});
    UIView::kr_removeAllSubviews(&root_);
    // The subviews leave the child list at once, but they are deleted only after the event loop
    // runs.
    EXPECT_TRUE(root_.findChildren<QWidget*>().isEmpty());
    processEvents();
    for (const QPointer<QWidget>& view : views)
        EXPECT_TRUE(view.isNull());
}

TEST_F(UIViewKRLayoutTest, AShakeGoesSideToSideAndEndsInPlace)
{
    QWidget* field = child(&root_, {40, 100, 200, 30});
    UIView::kr_shake(field);
    QList<int> xs;
    // Samples x every 16 ms across one whole shake.
    for (int ms = 0; ms < UIView::kShakeMs; ms += 16) {
        advance(16);
        xs << field->x();
    }
    // Frames fall every 16 ms, so they may miss a peak by a point.
    const int least = *std::min_element(xs.cbegin(), xs.cend());
    const int most = *std::max_element(xs.cbegin(), xs.cend());
    // The wobble reaches about 5 either side of the start at x 40.
    EXPECT_TRUE(least >= 35 && least <= 36) << least;
    EXPECT_TRUE(most >= 44 && most <= 45) << most;
    advance(UIView::kShakeMs);
    // Once the shake's time has passed, the view is back where it began.
    EXPECT_EQ(field->pos(), QPoint(40, 100));

    // A second shake half way through the first starts over from the same place.
    UIView::kr_shake(field);
    advance(170);
    EXPECT_NE(field->x(), 40);
    // Restarting while the view is displaced must still end at 40, not at the offset it had at the
    // restart.
    UIView::kr_shake(field);
    advance(UIView::kShakeMs);
    EXPECT_EQ(field->pos(), QPoint(40, 100));
}

TEST_F(UIViewKRLayoutTest, SubviewsSlideExceptTheFixedOne)
{
    Window window;
    // The key window gives the 375 x 667 screen size that the slides use.
    window.makeKeyAndVisible();
    QWidget* moving = child(&root_, {10, 20, 30, 40});
    QWidget* fixed = child(&root_, {50, 60, 30, 40});
    fixed->setProperty("tag", UIView::kFixedSubviewTag);

    UIView::kr_showSubView(&root_);
    // Showing first drops each moving subview by the screen height of 667, then slides it back
    // over kSlideMs.
    EXPECT_EQ(moving->pos(), QPoint(10, 20 + 667)) << "dropped by the screen's height first";
    advance(UIView::kSlideMs / 2);
    EXPECT_GT(moving->y(), 20);
    EXPECT_LT(moving->y(), 20 + 667);
    advance(UIView::kSlideMs / 2);
    EXPECT_EQ(moving->pos(), QPoint(10, 20));
    EXPECT_EQ(fixed->pos(), QPoint(50, 60));

    UIView::kr_hideSubView(&root_);
    advance(UIView::kSlideMs);
    // Hiding slides each moving subview right by the screen width of 375.
    EXPECT_EQ(moving->pos(), QPoint(10 + 375, 20));
    EXPECT_EQ(fixed->pos(), QPoint(50, 60));
}

TEST_F(UIViewKRLayoutTest, CornerRadiusClipsAndTheBorderDrawsOver)
{
    const auto paint = [](QWidget* view, QColor colour) {
        // Auto-fill paints the Window colour, so the grabbed image shows each view's colour.
        view->setAutoFillBackground(true);
        QPalette palette = view->palette();
        palette.setColor(QPalette::Window, colour);
        view->setPalette(palette);
    };
    root_.resize(60, 60);
    paint(&root_, Qt::green);
    QWidget* card = child(&root_, {10, 10, 40, 40});
    paint(card, Qt::white);
    EXPECT_EQ(UIView::cornerRadius(card), 0);
    // By default a view has no radius and a black border colour.
    EXPECT_EQ(UIView::borderColor(card), QColor(Qt::black));

    UIView::setCornerRadius(card, 10);
    UIView::setBorderWidth(card, 2);
    UIView::setBorderColor(card, Qt::red);
    EXPECT_EQ(UIView::cornerRadius(card), 10);
    EXPECT_EQ(UIView::borderWidth(card), 2);
    EXPECT_EQ(UIView::borderColor(card), QColor(Qt::red));
    const QImage image = root_.grab().toImage();
    // (10, 10) is the card's top-left corner, cut off by the radius 10, so root's green shows
    // through.
    EXPECT_EQ(image.pixelColor(10, 10), QColor(Qt::green)) << "the corner is cut";
    // (30, 10) lies on the top edge inside the 2-wide border, so it is red.
    EXPECT_EQ(image.pixelColor(30, 10), QColor(Qt::red));
    EXPECT_EQ(image.pixelColor(30, 30), QColor(Qt::white));

    // Square corners keep the border.
    UIView::setCornerRadius(card, 0);
    const QImage square = root_.grab().toImage();
    // With square corners, (11, 11) lies inside the 2-wide border near the corner, so it is red.
    EXPECT_EQ(square.pixelColor(11, 11), QColor(Qt::red));
    EXPECT_EQ(square.pixelColor(10, 30), QColor(Qt::red));
    EXPECT_EQ(square.pixelColor(30, 30), QColor(Qt::white));
}
