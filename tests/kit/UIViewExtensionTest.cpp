/*
 * Checks several UIView helpers. isShowingOnKeyWindow needs the view visible, its alpha above
 * 0.01, its frame overlapping the key window, and the view inside that window. viewFromXib builds
 * a view through the Nib registry under its class name. ff_firstInView searches a tree depth first
 * by class name and remembers the hit in findView, holding it weakly. It returns the remembered
 * view first when that view lies in the searched tree. The debug aids log the fields a class
 * declares itself, and give every view in a tree a 1-wide opaque border.
 */
#include "kit/UIViewExtension.h"

#include "BadgeView.h"
#include "kit/UIViewDebug.h"
#include "kit/UIViewIBExtension.h"
#include "kit/UIViewRuntime.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Nib.h"
#include "platform/ui/Window.h"
#include "support/UiTest.h"

#include <QLabel>

class UIViewExtensionTest : public UiTest
{
};

TEST_F(UIViewExtensionTest, ShowingOnTheKeyWindowMeansVisibleOpaqueEnoughAndInside)
{
    auto* view = new ImageView(&window());
    view->setGeometry(10, 100, 50, 50);
    view->show();
    EXPECT_TRUE(UIView::isShowingOnKeyWindow(view));
    // Alpha 0.01 counts as hidden and 0.02 as showing, so the cut lies at 0.01.
    view->setAlpha(0.01);
    EXPECT_FALSE(UIView::isShowingOnKeyWindow(view));
    view->setAlpha(0.02);
    EXPECT_TRUE(UIView::isShowingOnKeyWindow(view));
    view->move(400, 100);
    EXPECT_FALSE(UIView::isShowingOnKeyWindow(view)) << "beyond the window's right edge";
    // At x -49 a 50-wide view still has its last column, x 0, inside the window.
    view->move(-49, 100);
    EXPECT_TRUE(UIView::isShowingOnKeyWindow(view)) << "one point still inside";
    view->hide();
    EXPECT_FALSE(UIView::isShowingOnKeyWindow(view));

    Window other;
    auto* elsewhere = new QWidget(&other);
    elsewhere->setGeometry(0, 0, 50, 50);
    other.show();
    EXPECT_FALSE(UIView::isShowingOnKeyWindow(elsewhere)) << "not the key window";
}

TEST_F(UIViewExtensionTest, ViewFromXibLoadsTheNibNamedAfterTheClass)
{
    // Registers the factory under the class name that viewFromXib looks up.
    Nib::registerView(QStringLiteral("BadgeView"), [](QWidget* parent) { return new BadgeView(parent); });
    QWidget parent;
    BadgeView* view = UIView::viewFromXib<BadgeView>(&parent);
    ASSERT_TRUE(view);
    EXPECT_EQ(view->parentWidget(), &parent);
}

TEST_F(UIViewExtensionTest, FindsTheFirstViewOfAClassDepthFirst)
{
    QWidget root;
    auto* box = new QWidget(&root);
    auto* deep = new QLabel(box);
    auto* shallow = new QLabel(&root);
    // The box comes first and is searched fully, so its label beats the shallower one.
    EXPECT_EQ(UIView::ff_firstInView(&root, "QLabel"), deep) << "the first subview's inside before the next";
    EXPECT_EQ(UIView::findView(), deep);
    EXPECT_EQ(UIView::ff_firstInView(&root, "QLabel"), deep);

    QWidget other;
    auto* there = new QLabel(&other);
    // The remembered label lies in root's tree, not in other's, so the search runs afresh.
    EXPECT_EQ(UIView::ff_firstInView(&other, "QLabel"), there) << "never a view from another tree";
    EXPECT_EQ(UIView::ff_firstInView(&root, "ImageView"), nullptr);
    UIView::setFindView(shallow);
    EXPECT_EQ(UIView::ff_firstInView(&root, "QLabel"), shallow);
    {
        QLabel passing(&root);
        UIView::setFindView(&passing);
    }
    // The remembered label was destroyed at the end of the block, and findView now gives null.
    EXPECT_EQ(UIView::findView(), nullptr) << "the remembered view is not kept alive";
}

TEST_F(UIViewExtensionTest, DebugAids)
{
    BadgeView badge;
    UIView::ff_ivarsList(&badge);
    EXPECT_TRUE(logLines().contains(QStringLiteral("count")));
    EXPECT_TRUE(logLines().contains(QStringLiteral("badgeText")));
    EXPECT_FALSE(logLines().contains(QStringLiteral("geometry"))) << "only what the class itself declares";

    auto* inner = new QWidget(&badge);
    UIView::kr_markBorderWithRandomColorRecursive(&badge);
    for (const QWidget* view : {static_cast<QWidget*>(&badge), inner}) {
        // Both the badge and its inner child get a 1-wide border in a fully opaque colour.
        EXPECT_EQ(UIView::borderWidth(view), 1);
        EXPECT_EQ(UIView::borderColor(view).alpha(), 255);
    }
}
