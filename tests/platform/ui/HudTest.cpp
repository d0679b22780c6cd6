/*
 * Checks the two shared HUDs, progress() and message(), on the test window. Notices such as
 * success, info and error hide themselves after displayDurationMs of their text, while a progress
 * state stays until dismissed. A later call replaces the earlier state and its timer. The HUDs let
 * taps reach the screen below and move to whichever window is key.
 */
#include "platform/ui/Hud.h"

#include "platform/ui/HudView.h"
#include "platform/ui/ViewController.h"
#include "platform/ui/Window.h"
#include "support/UiTest.h"

#include <QPushButton>

class HudTest : public UiTest
{
};

TEST_F(HudTest, NoticeShowsOnTheWindowAndGoesByItselfOnTheClock)
{
    Hud& hud = Hud::progress();
    const QString text = QStringLiteral("收藏成功");
    hud.showSuccess(text);

    ASSERT_NE(hud.view(), nullptr);
    EXPECT_EQ(Window::of(hud.view()), &window());
    EXPECT_TRUE(hud.view()->isVisible());
    EXPECT_EQ(findLabelText(QStringLiteral("hudText")), text);
    // The notice box must sit within 2 px (Manhattan distance) of the window centre.
    const QPoint offCentre = window().rect().center() - hud.view()->boxRect().center();
    EXPECT_LE(offCentre.manhattanLength(), 2) << offCentre.x() << "," << offCentre.y();

    // One millisecond before its duration the notice is still up; the last millisecond hides both
    // the HUD and its view.
    advance(Hud::displayDurationMs(text) - 1);
    EXPECT_EQ(hud.kind(), Hud::Kind::Success);
    advance(1);
    EXPECT_FALSE(hud.isVisible());
    EXPECT_FALSE(hud.view()->isVisible());
    EXPECT_FALSE(shows(text));
}

TEST_F(HudTest, ALaterStateOutlivesTheEarlierNoticesTimer)
{
    Hud& hud = Hud::progress();
    hud.showInfo(QStringLiteral("请稍候"));
    advance(1000);
    // The info notice's timer would have run out within these 10 s, but the progress state that
    // replaced it does not end.
    hud.show(QStringLiteral("加载中..."));
    advance(10000);
    EXPECT_EQ(hud.kind(), Hud::Kind::Progress) << "progress stays until dismissed";
    EXPECT_EQ(findLabelText(QStringLiteral("hudText")), QStringLiteral("加载中..."));

    hud.showError(QStringLiteral("网络错误"));
    advance(Hud::displayDurationMs(QStringLiteral("网络错误")) - 500);
    // Repeated 500 ms before its end; 600 ms later the first timer would have hidden it.
    hud.showError(QStringLiteral("网络错误"));
    advance(600);
    EXPECT_TRUE(hud.isVisible()) << "a repeated notice restarts its time";

    bool completed = false;
    // The completion runs before dismiss returns.
    hud.dismiss([&] { completed = true; });
    EXPECT_TRUE(completed);
    EXPECT_FALSE(hud.view()->isVisible());
}

TEST_F(HudTest, BothHudsShowAtOnceAndLetTapsThrough)
{
    auto screen = std::make_unique<ViewController>();
    auto* button = new QPushButton(QStringLiteral("领券"), screen->view());
    button->setGeometry(window().rect().center().x() - 50, window().rect().center().y() - 20, 100, 40);
    int taps = 0;
    QObject::connect(button, &QPushButton::clicked, button, [&] { ++taps; });
    setRoot(std::move(screen));

    Hud::progress().show();
    Hud::message().showError(QStringLiteral("请先登录"));
    EXPECT_NE(Hud::progress().view(), Hud::message().view());
    EXPECT_TRUE(Hud::message().view()->isVisible());
    // The button sits under the centred HUDs, yet the tap still reaches it.
    EXPECT_TRUE(tapButton(QStringLiteral("领券")));
    EXPECT_EQ(taps, 1);
}

TEST_F(HudTest, FollowsTheKeyWindow)
{
    Hud::message().showInfo(QStringLiteral("一"));
    // A QPointer goes null once the old view is deleted, which lets the test see the view on the
    // first window go away.
    QPointer<HudView> first = Hud::message().view();
    Window next;
    next.makeKeyAndVisible();
    Hud::message().showInfo(QStringLiteral("二"));

    EXPECT_EQ(Window::of(Hud::message().view()), &next);
    processEvents();
    EXPECT_TRUE(first.isNull());
    EXPECT_EQ(Hud::message().text(), QStringLiteral("二"));
}
