/*
 * Checks how MyAlertView::alertViewWithTitle maps each button to the index its callback receives,
 * and the order the alert shows the buttons in. Each test builds an alert through present and taps
 * buttons by title through the Alert harness. It then compares the indices gathered in taps_. A
 * tap reports its index and also closes the alert, and the callback runs at most once before it is
 * released.
 */
#include "kit/MyAlertView.h"

#include "platform/ui/Window.h"
#include "support/UiTest.h"

class MyAlertViewTest : public UiTest
{
protected:
    // Indices handed to the callback, in tap order; the table test clears it for each case.
    QList<qint64> taps_;

    Alert* present(const QString& cancel, const QStringList& others)
    {
        return Alert::present(MyAlertView::alertViewWithTitle(
            QStringLiteral("提示"), QStringLiteral("确定要清空浏览记录吗？"),
            [this](qint64 index) { taps_.append(index); }, cancel, others));
    }
};

TEST_F(MyAlertViewTest, TheCancelButtonIsZeroAndTheOthersFollowInOrder)
{
    const QStringList others{QStringLiteral("拍照"), QStringLiteral("相册"), QStringLiteral("保存")};
    struct Case
    {
        QString title;
        qint64 index;
    };
    // With a cancel title, cancel is index 0 and the other buttons follow from 1, so tapping the
    // third of them yields 3.
    for (const Case& c : {Case{QStringLiteral("取消"), 0}, Case{others.at(0), 1}, Case{others.at(1), 2},
                          Case{others.at(2), 3}}) {
        SCOPED_TRACE(c.title.toStdString());
        taps_.clear();
        Alert* alert = present(QStringLiteral("取消"), others);
        ASSERT_NE(alert, nullptr);
        EXPECT_EQ(alert->buttonTitles().size(), 4);
        ASSERT_TRUE(alert->tapButton(c.title));
        EXPECT_EQ(taps_, QList<qint64>({c.index}));
        EXPECT_TRUE(Alert::visibleAlerts().isEmpty());
    }
}

TEST_F(MyAlertViewTest, ButtonsSitAsThePhoneShowsThem)
{
    Alert* pair = present(QStringLiteral("取消"), {QStringLiteral("确定")});
    EXPECT_EQ(pair->buttonTitles(), QStringList({QStringLiteral("取消"), QStringLiteral("确定")}))
        << "side by side, cancel on the left";
    pair->tapButton(QStringLiteral("确定"));

    Alert* column = present(QStringLiteral("取消"), {QStringLiteral("拍照"), QStringLiteral("相册")});
    EXPECT_EQ(column->buttonTitles(),
              QStringList({QStringLiteral("拍照"), QStringLiteral("相册"), QStringLiteral("取消")}))
        << "in a column, cancel last";
    column->tapButton(QStringLiteral("取消"));

    Alert* single = present(QStringLiteral("知道了"), {});
    EXPECT_EQ(single->buttonTitles(), QStringList({QStringLiteral("知道了")}));
    single->tapButton(QStringLiteral("知道了"));
    // One entry per alert: 确定 was the second button of the pair, so 1; a cancel button gives 0
    // whether it sits last in a column or stands alone.
    EXPECT_EQ(taps_, QList<qint64>({1, 0, 0}));
}

TEST_F(MyAlertViewTest, WithoutACancelButtonTheOthersCountFromZero)
{
    // An empty cancel title adds no cancel button, so 不好, the second of the others, reports 1
    // rather than 2.
    Alert* alert = present(QString(), {QStringLiteral("好"), QStringLiteral("不好")});
    EXPECT_EQ(alert->buttonTitles(), QStringList({QStringLiteral("好"), QStringLiteral("不好")}));
    alert->tapButton(QStringLiteral("不好"));
    EXPECT_EQ(taps_, QList<qint64>({1}));
}

TEST_F(MyAlertViewTest, IsNotShownUntilPresentedAndAnswersOnce)
{
    int calls = 0;
    auto alert = MyAlertView::alertViewWithTitle(QStringLiteral("提示"), QString(), [&](qint64) { ++calls; },
                                                 QStringLiteral("取消"), {});
    EXPECT_TRUE(Alert::visibleAlerts().isEmpty());
    EXPECT_TRUE(alert->btnClickCallback());

    // Calling alertView(0) directly, with nothing presented, still runs the callback; the second
    // call finds it already released.
    alert->alertView(0);
    alert->alertView(0);
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(alert->btnClickCallback()) << "released after the first tap";
}
