/*
 * Tests Alert. Presenting an alert adds it to the visible alerts, and tapping a button runs that
 * button's handler once and removes the alert. The alert object is deleted only after events are
 * processed. Further tests check that an alert blocks taps on the screen beneath it and that a
 * handler may present the next alert. They also check the layout for two buttons against three,
 * and which button of the topmost alert Escape taps. presentThreeButtons builds the shared
 * three-button alert, with 取消 as the only cancel-style button, and records each tap in tapped.
 */
#include "platform/ui/Alert.h"

#include "platform/ui/ViewController.h"
#include "platform/ui/Window.h"
#include "support/UiTest.h"

#include <QKeyEvent>
#include <QPointer>
#include <QPushButton>
#include <QTest>

class AlertTest : public UiTest
{
protected:
    // An alert with buttons "取消", "确定" and "稍后", each recording its title when tapped.
    Alert* presentThreeButtons()
    {
        auto alert = std::make_unique<Alert>(QStringLiteral("提示信息"), QStringLiteral("确定要退出吗？"));
        for (const QString& title : {QStringLiteral("取消"), QStringLiteral("确定"), QStringLiteral("稍后")})
            alert->addButton(
                title, [this, title] { tapped << title; },
                title == QStringLiteral("取消") ? Alert::ButtonStyle::Cancel : Alert::ButtonStyle::Default);
        // present takes ownership and hands back a raw pointer to the shown alert.
        return Alert::present(std::move(alert));
    }

    QStringList tapped;
};

TEST_F(AlertTest, EachButtonRunsItsOwnHandlerOnceAndCloses)
{
    for (const QString& title : {QStringLiteral("取消"), QStringLiteral("确定"), QStringLiteral("稍后")}) {
        SCOPED_TRACE(title.toStdString());
        tapped.clear();
        // A QPointer turns null when the alert is deleted, which the checks below rely on.
        QPointer<Alert> alert = presentThreeButtons();
        ASSERT_TRUE(alert);
        EXPECT_EQ(Alert::visibleAlerts(), QList<Alert*>{alert});
        EXPECT_EQ(findLabelText(QStringLiteral("alertTitle")), QStringLiteral("提示信息"));
        EXPECT_EQ(findLabelText(QStringLiteral("alertMessage")), QStringLiteral("确定要退出吗？"));

        ASSERT_TRUE(tapButton(title));
        EXPECT_EQ(tapped, QStringList{title});
        EXPECT_TRUE(Alert::visibleAlerts().isEmpty());
        // The QPointer guard keeps this from touching a deleted alert; a closed but still living
        // alert refuses the tap.
        EXPECT_FALSE(alert && alert->tapButton(title)) << "a closed alert takes no more taps";
        processEvents();
        // The alert is deleted only after a turn of the event loop.
        EXPECT_TRUE(alert.isNull());
        EXPECT_EQ(tapped.size(), 1);
    }
}

TEST_F(AlertTest, CoversTheScreenUntilAnswered)
{
    auto screen = std::make_unique<ViewController>();
    // The button is a child of the screen's view, so the screen owns it.
    auto* behind = new QPushButton(QStringLiteral("购买"), screen->view());
    behind->setGeometry(20, 120, 100, 40);
    setRoot(std::move(screen));

    Alert::present(QStringLiteral("提示信息"), QStringLiteral("没有绑定支付宝，请先绑定"),
                   QStringLiteral("确定"));
    // While the alert is up, the tap cannot reach the button beneath it.
    EXPECT_FALSE(tapButton(QStringLiteral("购买")));
    ASSERT_TRUE(tapButton(QStringLiteral("确定")));
    // Once the alert is answered, the button beneath takes taps again.
    EXPECT_TRUE(tapButton(QStringLiteral("购买")));
}

TEST_F(AlertTest, AHandlerMayShowTheNextAlert)
{
    Alert::present(QStringLiteral("第一"), QString(), QStringLiteral("下一个"),
                   [] { Alert::present(QStringLiteral("第二"), QString(), QStringLiteral("好")); });
    ASSERT_TRUE(tapButton(QStringLiteral("下一个")));
    // Only the second alert is visible, so the first was removed even though its handler presented
    // the next one.
    ASSERT_EQ(Alert::visibleAlerts().size(), 1);
    EXPECT_EQ(Alert::visibleAlerts().first()->title(), QStringLiteral("第二"));
    EXPECT_EQ(Alert::visibleAlerts().first()->buttonTitles(), QStringList{QStringLiteral("好")});
}

TEST_F(AlertTest, TwoButtonsSitSideBySideOthersStack)
{
    auto pair = std::make_unique<Alert>(QStringLiteral("提示"), QString());
    pair->addButton(QStringLiteral("取消"));
    pair->addButton(QStringLiteral("确定"));
    Alert::present(std::move(pair));
    const QRect cancel = findButton(QStringLiteral("取消"))->geometry();
    const QRect confirm = findButton(QStringLiteral("确定"))->geometry();
    // Two buttons share a row, with cancel on the left.
    EXPECT_EQ(cancel.top(), confirm.top());
    EXPECT_LT(cancel.right(), confirm.left());
    tapButton(QStringLiteral("取消"));

    presentThreeButtons();
    const QRect first = findButton(QStringLiteral("取消"))->geometry();
    const QRect second = findButton(QStringLiteral("确定"))->geometry();
    // Three buttons are stacked with a shared left edge, in the order they were added.
    EXPECT_EQ(first.left(), second.left());
    EXPECT_LT(first.bottom(), second.top());
}

// A desktop user's Escape answers the topmost alert as its way out would: the cancel button, or the
// only button there is; an alert of two real choices stays until one is taken. The widget with the
// focus beneath never sees the key first, even one that takes every key, as a web page does.
TEST_F(AlertTest, EscapeTapsTheWayOutOfTheTopmostAlert)
{
    // Accepts and counts every key, as a web page would, so any key reaching it shows up in keys.
    class KeyTaker : public QWidget
    {
    public:
        using QWidget::QWidget;
        int keys = 0;

    protected:
        void keyPressEvent(QKeyEvent* event) override
        {
            ++keys;
            event->accept();
        }
    };
    auto screen = std::make_unique<ViewController>();
    auto* page = new KeyTaker(screen->view());
    page->setFocusPolicy(Qt::StrongFocus);
    setRoot(std::move(screen));
    // With the focus here, Escape would reach this widget first unless the alert takes it.
    page->setFocus();
    using Style = Alert::ButtonStyle;
    struct Case
    {
        const char* what;
        QList<std::pair<QString, Style>> buttons;
        // Set by the caller, as a sheet does whose way out has another style; -1 for none.
        qsizetype namedCancel;
        QStringList tappedByEscape;
    };
    // Escape taps the cancel-style button, a lone button, or the named cancel index even when its
    // style is Destructive; two plain choices get nothing.
    const Case cases[] = {
        {"a cancel button", {{"稍后", Style::Default}, {"取消", Style::Cancel}}, -1, {"取消"}},
        {"a lone button", {{"确定", Style::Default}}, -1, {"确定"}},
        {"two choices", {{"删除", Style::Destructive}, {"保留", Style::Default}}, -1, {}},
        {"a sheet that names its way out",
         {{"取消", Style::Destructive}, {"拍照", Style::Default}},
         0,
         {"取消"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        tapped.clear();
        auto alert = std::make_unique<Alert>(QStringLiteral("提示信息"), QString());
        for (const auto& [title, style] : c.buttons)
            alert->addButton(
                title, [this, title] { tapped << title; }, style);
        // namedCancel is an index into buttons; -1 leaves the cancel button unnamed.
        if (c.namedCancel >= 0)
            alert->setCancelButtonIndex(c.namedCancel);
        QPointer<Alert> shown = Alert::present(std::move(alert));
        // The key is sent to the focused page, not to the alert.
        QTest::keyClick(page, Qt::Key_Escape);
        EXPECT_EQ(tapped, c.tappedByEscape);
        // The alert is gone exactly when Escape tapped one of its buttons.
        EXPECT_EQ(Alert::visibleAlerts().isEmpty(), !c.tappedByEscape.isEmpty());
        // The alert that Escape left open is closed by hand, so the next case starts with no
        // alerts.
        if (shown && shown->isVisible())
            shown->tapButton(c.buttons.first().first);
        processEvents();
    }
    // No Escape in any case reached the page beneath.
    EXPECT_EQ(page->keys, 0) << "the page beneath got the key";

    presentThreeButtons();
    Alert::present(QStringLiteral("第二个"), QString(), QStringLiteral("知道了"));
    tapped.clear();
    // With two alerts up, Escape answers only the one presented last.
    QTest::keyClick(&window(), Qt::Key_Escape);
    ASSERT_EQ(Alert::visibleAlerts().size(), 1) << "only the topmost goes";
    EXPECT_EQ(Alert::visibleAlerts().first()->title(), QStringLiteral("提示信息"));
    QTest::keyClick(&window(), Qt::Key_Escape);
    // The second Escape taps the first alert's cancel button.
    EXPECT_EQ(tapped, QStringList{QStringLiteral("取消")});
    EXPECT_TRUE(Alert::visibleAlerts().isEmpty());
}
