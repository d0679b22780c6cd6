/*
 * Checks how a Window swaps its root controller, presents and dismisses covering controllers,
 * sizes its status bar and keeps overlays on top. Recording controllers append "name:event"
 * entries to one shared journal, so each test reads the order of lifecycle calls straight from it.
 * Controllers that leave a window are deleted only once the event loop runs, which is why several
 * tests read QPointers both before and after processEvents.
 */
#include "platform/ui/Window.h"

#include "RecordingController.h"
#include "platform/ui/Hud.h"
#include "platform/ui/NavigationController.h"
#include "support/UiTest.h"

#include <QLabel>
#include <QPushButton>

class WindowTest : public UiTest
{
protected:
    // One journal per test, shared by every recording controller it makes; tests clear it so it
    // holds only the calls of the step under test.
    Journal journal = newJournal();
};

TEST_F(WindowTest, ReplacingTheRootDeletesTheOldTreeAfterItsLastCalls)
{
    auto oldRoot = std::make_unique<NavigationController>(recording(QStringLiteral("A"), journal));
    // B is pushed on A, so B is the visible screen and the one that must hear it is going away.
    oldRoot->pushViewController(recording(QStringLiteral("B"), journal), false);
    QPointer<ViewController> oldNavigation = oldRoot.get();
    QPointer<ViewController> oldTop = oldRoot->topViewController();
    setRoot(std::move(oldRoot));
    QPointer<QWidget> oldView = oldTop->view();
    journal->clear();

    // The window owns the new root, so the returned raw pointer stays valid for the rest of the
    // test.
    RecordingController* newRoot = setRoot(recording(QStringLiteral("N"), journal));

    // The new root loads first, then the calls of the two screens interleave: both wills come
    // before both dids.
    EXPECT_EQ(*journal,
              (QStringList{"N:didLoad", "B:willDisappear", "N:willAppear", "B:didDisappear", "N:didAppear"}));
    EXPECT_EQ(window().rootViewController(), newRoot);
    EXPECT_FALSE(oldView->isVisible());
    EXPECT_EQ(newRoot->view()->geometry(), window().rect());
    // Until the event loop runs the old tree still exists, which is why the checks above could
    // still read oldView; only after it are all three QPointers null.
    processEvents();
    EXPECT_TRUE(oldNavigation.isNull());
    EXPECT_TRUE(oldTop.isNull());
    EXPECT_TRUE(oldView.isNull());
}

TEST_F(WindowTest, TheOldRootMayReplaceItselfFromItsOwnButton)
{
    RecordingController* oldRoot = setRoot(recording(QStringLiteral("A"), journal));
    auto* logout = new QPushButton(QStringLiteral("退出登录"), oldRoot->view());
    logout->setGeometry(100, 300, 175, 44);
    logout->show();
    // The handler replaces the root while the button that emitted clicked is still inside its own
    // signal; the old tree and this button go only later, on processEvents.
    QObject::connect(logout, &QPushButton::clicked,
                     [this] { window().setRootViewController(recording(QStringLiteral("B"), journal)); });
    QPointer<ViewController> watched = oldRoot;
    QPointer<QPushButton> button = logout;

    ASSERT_TRUE(tapButton(QStringLiteral("退出登录")));
    processEvents();
    EXPECT_TRUE(watched.isNull());
    EXPECT_TRUE(button.isNull());
    EXPECT_EQ(static_cast<RecordingController*>(window().rootViewController())->name(), QStringLiteral("B"));
    EXPECT_EQ(window().rootViewController()->appearance(), ViewController::Appearance::Appeared);
}

TEST_F(WindowTest, AReplacementDuringAReplacementLeavesTheLastRootShownAndEveryOtherGone)
{
    RecordingController* first = setRoot(recording(QStringLiteral("A"), journal));
    auto second = recording(QStringLiteral("B"), journal);
    // B replaces the root again from inside its own willAppear, so setRootViewController is
    // re-entered before the outer call has finished.
    second->onEvent = [this](const QString& event) {
        if (event == QLatin1String("willAppear"))
            window().setRootViewController(recording(QStringLiteral("C"), journal));
    };
    QPointer<ViewController> a = first;
    QPointer<ViewController> b = second.get();
    window().setRootViewController(std::move(second));

    auto* last = static_cast<RecordingController*>(window().rootViewController());
    EXPECT_EQ(last->name(), QStringLiteral("C"));
    EXPECT_EQ(last->appearance(), ViewController::Appearance::Appeared);
    EXPECT_TRUE(last->view()->isVisible());
    EXPECT_EQ(a->appearance(), ViewController::Appearance::Disappeared);
    // B ends Disappeared even though it never reached didAppear.
    EXPECT_EQ(b->appearance(), ViewController::Appearance::Disappeared);
    EXPECT_FALSE(a->view()->isVisible());
    EXPECT_TRUE(journal->contains(QStringLiteral("A:didDisappear")));
    processEvents();
    EXPECT_TRUE(a.isNull());
    EXPECT_TRUE(b.isNull());
}

TEST_F(WindowTest, PresentCoversTheWholeTreeAndDismissBringsItBack)
{
    auto navigation = std::make_unique<NavigationController>(recording(QStringLiteral("A"), journal));
    auto* a = static_cast<RecordingController*>(navigation->topViewController());
    NavigationController* root = setRoot(std::move(navigation));
    journal->clear();

    bool presentedDone = false;
    auto modal = std::make_unique<NavigationController>(recording(QStringLiteral("M"), journal));
    auto* m = static_cast<RecordingController*>(modal->topViewController());
    // The completion has already run when presentViewController returns, as the next expectation
    // checks at once.
    a->presentViewController(std::move(modal), true, [&] { presentedDone = true; });

    EXPECT_TRUE(presentedDone);
    EXPECT_EQ(*journal,
              (QStringList{"M:didLoad", "A:willDisappear", "M:willAppear", "A:didDisappear", "M:didAppear"}));
    EXPECT_EQ(m->presentingViewController(), root) << "the outermost container presents, as in UIKit";
    // A records the presented navigation controller, while M's presenting controller is the root
    // container.
    EXPECT_EQ(a->presentedViewController(), m->navigationController());
    EXPECT_EQ(m->navigationController()->view()->geometry(), window().rect());
    EXPECT_FALSE(root->view()->isVisible());

    // A second present while one is shown is refused and logged; X is discarded.
    a->presentViewController(recording(QStringLiteral("X"), journal), false);
    EXPECT_TRUE(logContains(QStringLiteral("is already presenting")));

    journal->clear();
    QPointer<ViewController> dismissed = m->navigationController();
    bool dismissedDone = false;
    // A screen that appears again finds itself presenting nothing.
    ViewController* presentedOnReturn = m;
    // The hook reads presentedViewController during A's didAppear, so it shows the link is cleared
    // before the screen below reappears, not only once dismiss returns.
    a->onEvent = [&](const QString& event) {
        if (event == QStringLiteral("didAppear"))
            presentedOnReturn = a->presentedViewController();
    };
    m->dismissViewController(true, [&] { dismissedDone = true; });
    EXPECT_TRUE(dismissedDone);
    EXPECT_EQ(presentedOnReturn, nullptr);
    EXPECT_EQ(*journal, (QStringList{"M:willDisappear", "A:willAppear", "M:didDisappear", "A:didAppear"}));
    EXPECT_TRUE(root->view()->isVisible());
    EXPECT_EQ(a->presentedViewController(), nullptr);
    processEvents();
    EXPECT_TRUE(dismissed.isNull());
}

TEST_F(WindowTest, PresentingFromAScreenOutsideAWindowIsRefused)
{
    auto loose = std::make_unique<ViewController>();
    // A controller with no window cannot present: nothing is attached and a message is logged.
    loose->presentViewController(std::make_unique<ViewController>(), false);
    EXPECT_EQ(loose->presentedViewController(), nullptr);
    EXPECT_TRUE(logContains(QStringLiteral("is not in a window")));
}

TEST_F(WindowTest, ScreenSizesAndStatusBar)
{
    // Each phone-sized Window lives for one pass of the loop and is destroyed at its end.
    for (const QSize size : {QSize(320, 568), QSize(375, 667), QSize(414, 736)}) {
        Window phone(size);
        phone.setRootViewController(std::make_unique<ViewController>());
        phone.show();
        EXPECT_EQ(phone.size(), size);
        EXPECT_EQ(phone.rootViewController()->view()->geometry(), QRect(QPoint(), size));
        // The status bar spans the full width and is 20 high; for 320x568 that is QRect(0, 0, 320,
        // 20).
        EXPECT_EQ(phone.statusBar()->geometry(), QRect(0, 0, size.width(), 20));
    }
    EXPECT_EQ(Window::keyWindow(), &window()) << "only makeKeyAndVisible makes a window key";
    EXPECT_EQ(Window::screenSize(), QSize(375, 667));

    window().setStatusBarStyle(StatusBarStyle::LightContent);
    EXPECT_EQ(window().statusBarStyle(), StatusBarStyle::LightContent);
    // The time shown comes from the fixture's clock, formatted as hours and minutes in local time.
    EXPECT_EQ(window().statusBar()->timeText(),
              clock().now().toLocalTime().toString(QStringLiteral("HH:mm")));
    window().setStatusBarHidden(true);
    EXPECT_FALSE(window().statusBar()->isVisible());
}

TEST_F(WindowTest, OverlaysStayAboveANewRoot)
{
    setRoot(std::make_unique<ViewController>());
    auto* banner = new QLabel(QStringLiteral("浮层"));
    // With KeepGeometry the window leaves the overlay's geometry as set below, QRect(10, 100, 100,
    // 30).
    window().addOverlay(banner, Window::OverlayPlacement::KeepGeometry);
    banner->setGeometry(10, 100, 100, 30);
    banner->show();

    setRoot(std::make_unique<ViewController>());
    // (20, 110) lies inside the banner, so the banner, not the new root's view, is the topmost
    // child there.
    EXPECT_EQ(window().childAt(20, 110), banner);
    EXPECT_EQ(banner->geometry(), QRect(10, 100, 100, 30));
}
