#include "platform/ui/ToTopButton.h"

#include "platform/ui/ImageLibrary.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/ViewController.h"
#include "platform/ui/Window.h"
#include "support/UiTest.h"

namespace {
constexpr qint64 kSettled = 1000;
// Where the home screen puts it: 47 x 47, 65 points from the right, above the tab bar.
const QRect kFrame(375 - 65, 667 - 49 - 60, 47, 47);
} // namespace

class ToTopButtonTest : public UiTest
{
protected:
    void SetUp() override
    {
        UiTest::SetUp();
        root = setRoot(std::make_unique<ViewController>());
        list = new ScrollView(root->view());
        list->setGeometry(0, 64, 375, 554);
        list->setContentSize(QSize(375, 5000));
        list->show();
        processEvents();
    }

    ViewController* root = nullptr;
    ScrollView* list = nullptr;
};

TEST_F(ToTopButtonTest, FloatsOnTheKeyWindowHiddenUntilItsOwnerShowsIt)
{
    ToTopButton* button =
        ToTopButton::addToKeyWindow(ImageLibrary::named(QStringLiteral("hddb")), kFrame, list);
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->parentWidget(), &window());
    EXPECT_EQ(button->geometry(), kFrame);
    EXPECT_FALSE(button->isVisible());
    EXPECT_EQ(button->image().size(), QSize(47, 47));

    // Above the screens, those presented later included.
    auto* presented = new QWidget(&window());
    window().showPresentedView(presented);
    button->show();
    EXPECT_EQ(window().childAt(kFrame.center()), button);
}

TEST_F(ToTopButtonTest, ATapTakesTheListBackToItsTopAnimated)
{
    ToTopButton* button =
        ToTopButton::addToKeyWindow(ImageLibrary::named(QStringLiteral("hddb")), kFrame, list);
    list->setContentOffset(QPoint(0, 3000));
    button->show();
    int animationsEnded = 0;
    QObject::connect(list, &ScrollView::didEndScrollingAnimation, [&animationsEnded] { ++animationsEnded; });

    ASSERT_TRUE(tap(button));
    EXPECT_GT(list->contentOffset().y(), 0) << "on its way";
    advance(kSettled);
    EXPECT_EQ(list->contentOffset(), QPoint(0, 0));
    EXPECT_EQ(animationsEnded, 1);
}

TEST_F(ToTopButtonTest, GoesAwayWithItsList)
{
    QPointer<ToTopButton> button =
        ToTopButton::addToKeyWindow(ImageLibrary::named(QStringLiteral("hddb")), kFrame, list);
    list->deleteLater();
    processEvents();
    processEvents();
    EXPECT_TRUE(button.isNull());
}

TEST(ToTopButtonWithoutWindow, IsNotCreated)
{
    ScrollView list;
    EXPECT_EQ(ToTopButton::addToKeyWindow(QPixmap(), QRect(0, 0, 47, 47), &list), nullptr);
}
