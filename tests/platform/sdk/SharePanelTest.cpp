#include "platform/sdk/SharePanel.h"

#include "platform/sdk/ShareSdk.h"
#include "platform/ui/TextHud.h"
#include "platform/ui/ViewController.h"
#include "support/UiTest.h"

#include <QAbstractButton>

class SharePanelTest : public UiTest
{
protected:
    void SetUp() override
    {
        UiTest::SetUp();
        screen = setRoot(std::make_unique<ViewController>());
        processEvents();
    }

    // Shows a panel of the platforms; returns the answers' log (code and platform).
    void show(const QStringList& platforms)
    {
        ShareSdk::shared().showShareActionSheet(
            screen,
            {QStringLiteral("key"), QStringLiteral("一起省钱"), QStringLiteral("http://img/1.png"),
             QStringLiteral("http://link/?a=1"), platforms},
            [this](int code, const QString& platform) {
                answers << QStringLiteral("%1 %2").arg(code).arg(platform);
            });
        processEvents();
    }

    static QString hudText()
    {
        const QList<TextHud*> huds = TextHud::visibleHuds();
        return huds.isEmpty() ? QString() : huds.last()->text();
    }

    ViewController* screen = nullptr;
    QStringList answers;
};

TEST_F(SharePanelTest, ShowsWhatWillBeSharedAndOffersThePlatformsInOrder)
{
    show({QStringLiteral("sina"), QStringLiteral("qzone"), QStringLiteral("wxsession"),
          QStringLiteral("wxtimeline")});
    ASSERT_EQ(SharePanel::visiblePanels().size(), 1);
    EXPECT_EQ(SharePanel::visiblePanels().first()->platforms(),
              (QStringList{QStringLiteral("sina"), QStringLiteral("qzone"), QStringLiteral("wxsession"),
                           QStringLiteral("wxtimeline")}));
    EXPECT_EQ(findLabelText(QStringLiteral("shareText")), QStringLiteral("一起省钱"));
    EXPECT_EQ(findLabelText(QStringLiteral("shareImage")), QStringLiteral("http://img/1.png"));
    EXPECT_EQ(findLabelText(QStringLiteral("shareLink")), QStringLiteral("http://link/?a=1"));
    EXPECT_TRUE(shows(QStringLiteral("新浪微博")));
    EXPECT_TRUE(shows(QStringLiteral("朋友圈")));
    EXPECT_EQ(findVisible(QStringLiteral("sharePlatform_qq")), nullptr);
}

TEST_F(SharePanelTest, AChoiceIsRecordedLoggedAndAnsweredOnceWith200)
{
    show({QStringLiteral("wxtimeline")});
    const qsizetype before = ShareSdk::shared().shares().size();
    ShareSdk::shared().setQZoneData(QStringLiteral("escaped"), QStringLiteral("来自省钱App"));
    ASSERT_TRUE(tapButton(QStringLiteral("sharePlatform_wxtimeline")));
    processEvents();
    EXPECT_EQ(answers, QStringList{QStringLiteral("200 wxtimeline")});
    ASSERT_EQ(ShareSdk::shared().shares().size(), before + 1);
    const ShareSdk::Shared shared = ShareSdk::shared().shares().last();
    EXPECT_EQ(shared.platform, QStringLiteral("wxtimeline"));
    EXPECT_EQ(shared.text, QStringLiteral("一起省钱"));
    EXPECT_EQ(shared.link, QStringLiteral("http://link/?a=1"));
    EXPECT_EQ(shared.qzoneUrl, QStringLiteral("escaped"));
    EXPECT_EQ(shared.qzoneTitle, QStringLiteral("来自省钱App"));
    EXPECT_TRUE(logContains(QStringLiteral("share SDK: shared to wxtimeline")));
    EXPECT_EQ(hudText(), QStringLiteral("分享成功"));
    EXPECT_TRUE(SharePanel::visiblePanels().isEmpty());
}

TEST_F(SharePanelTest, CancellingRecordsNothingAndAnswers202)
{
    for (const char* how : {"button", "dim"}) {
        SCOPED_TRACE(how);
        answers.clear();
        show({QStringLiteral("sina")});
        const qsizetype before = ShareSdk::shared().shares().size();
        if (QLatin1String(how) == QLatin1String("button"))
            ASSERT_TRUE(tapButton(QStringLiteral("取消")));
        else
            ASSERT_TRUE(tap(findVisible(QStringLiteral("sharePanelDim"))));
        processEvents();
        EXPECT_EQ(answers, QStringList{QStringLiteral("202 ")});
        EXPECT_EQ(ShareSdk::shared().shares().size(), before);
        EXPECT_EQ(hudText(), QStringLiteral("分享已取消"));
        EXPECT_TRUE(SharePanel::visiblePanels().isEmpty());
    }
}
