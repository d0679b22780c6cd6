#include "platform/ui/Alert.h"

#include "platform/ui/ViewController.h"
#include "platform/ui/Window.h"
#include "support/UiTest.h"

#include <QPushButton>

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
                title == QLatin1String("取消") ? Alert::ButtonStyle::Cancel : Alert::ButtonStyle::Default);
        return Alert::present(std::move(alert));
    }

    QStringList tapped;
};

TEST_F(AlertTest, EachButtonRunsItsOwnHandlerOnceAndCloses)
{
    for (const QString& title : {QStringLiteral("取消"), QStringLiteral("确定"), QStringLiteral("稍后")}) {
        SCOPED_TRACE(title.toStdString());
        tapped.clear();
        QPointer<Alert> alert = presentThreeButtons();
        ASSERT_TRUE(alert);
        EXPECT_EQ(Alert::visibleAlerts(), QList<Alert*>{alert});
        EXPECT_EQ(findLabelText(QStringLiteral("alertTitle")), QStringLiteral("提示信息"));
        EXPECT_EQ(findLabelText(QStringLiteral("alertMessage")), QStringLiteral("确定要退出吗？"));

        ASSERT_TRUE(tapButton(title));
        EXPECT_EQ(tapped, QStringList{title});
        EXPECT_TRUE(Alert::visibleAlerts().isEmpty());
        EXPECT_FALSE(alert && alert->tapButton(title)) << "a closed alert takes no more taps";
        processEvents();
        EXPECT_TRUE(alert.isNull());
        EXPECT_EQ(tapped.size(), 1);
    }
}

TEST_F(AlertTest, CoversTheScreenUntilAnswered)
{
    auto screen = std::make_unique<ViewController>();
    auto* behind = new QPushButton(QStringLiteral("购买"), screen->view());
    behind->setGeometry(20, 120, 100, 40);
    setRoot(std::move(screen));

    Alert::present(QStringLiteral("提示信息"), QStringLiteral("没有绑定支付宝，请先绑定"),
                   QStringLiteral("确定"));
    EXPECT_FALSE(tapButton(QStringLiteral("购买")));
    ASSERT_TRUE(tapButton(QStringLiteral("确定")));
    EXPECT_TRUE(tapButton(QStringLiteral("购买")));
}

TEST_F(AlertTest, AHandlerMayShowTheNextAlert)
{
    Alert::present(QStringLiteral("第一"), QString(), QStringLiteral("下一个"),
                   [] { Alert::present(QStringLiteral("第二"), QString(), QStringLiteral("好")); });
    ASSERT_TRUE(tapButton(QStringLiteral("下一个")));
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
    EXPECT_EQ(cancel.top(), confirm.top());
    EXPECT_LT(cancel.right(), confirm.left());
    tapButton(QStringLiteral("取消"));

    presentThreeButtons();
    const QRect first = findButton(QStringLiteral("取消"))->geometry();
    const QRect second = findButton(QStringLiteral("确定"))->geometry();
    EXPECT_EQ(first.left(), second.left());
    EXPECT_LT(first.bottom(), second.top());
}
