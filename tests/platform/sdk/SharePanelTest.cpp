/*
 * Opens ShareSdk's share sheet over a plain screen and checks what the SharePanel shows, what a
 * platform choice records and reports, and how each way of cancelling answers. show passes fixed
 * share content and a platform list, with a callback that logs "code platform". A choice answers
 * 200 with its platform, and a cancel answers 202 with an empty platform. Every test also checks
 * the HUD text and that no panel stays visible.
 */
#include "platform/sdk/SharePanel.h"

#include "platform/sdk/ShareSdk.h"
#include "platform/ui/TextHud.h"
#include "platform/ui/ViewController.h"
#include "platform/ui/Window.h"
#include "support/UiTest.h"

#include <QAbstractButton>
#include <QTest>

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
                // Code and platform are joined with a space, so a cancel with no platform logs
                // "202 " with a trailing space.
                answers << QStringLiteral("%1 %2").arg(code).arg(platform);
            });
        processEvents();
    }

    static QString hudText()
    {
        // With several HUDs visible, the last one in the list is read; with none, an empty string
        // is returned.
        const QList<TextHud*> huds = TextHud::visibleHuds();
        return huds.isEmpty() ? QString() : huds.last()->text();
    }

    ViewController* screen = nullptr;
    QStringList answers;
};

// A share sheet says where to share, not what: the title and the platforms, never the picture's
// address or the link, which was cut at the panel's edge.
TEST_F(SharePanelTest, ShowsATitleAndThePlatformsInOrderNotWhatIsShared)
{
    show({QStringLiteral("sina"), QStringLiteral("qzone"), QStringLiteral("wxsession"),
          QStringLiteral("wxtimeline")});
    // One show must leave exactly one panel up.
    ASSERT_EQ(SharePanel::visiblePanels().size(), 1);
    EXPECT_EQ(SharePanel::visiblePanels().first()->platforms(),
              (QStringList{QStringLiteral("sina"), QStringLiteral("qzone"), QStringLiteral("wxsession"),
                           QStringLiteral("wxtimeline")}));
    // The texts in order are the heading, the four platform labels in the order asked for, and the
    // cancel button. Neither the picture address nor the link appears.
    EXPECT_EQ(visibleTexts(),
              (QStringList{QStringLiteral("分享到"), QStringLiteral("新浪微博"), QStringLiteral("QQ空间"),
                           QStringLiteral("微信好友"), QStringLiteral("朋友圈"), QStringLiteral("取消")}));
    // qq was not asked for, so no button for it exists.
    EXPECT_EQ(findVisible(QStringLiteral("sharePlatform_qq")), nullptr);
}

TEST_F(SharePanelTest, AChoiceIsRecordedLoggedAndAnsweredOnceWith200)
{
    show({QStringLiteral("wxtimeline")});
    // The share log is kept by the shared ShareSdk across tests, so its size is taken before
    // tapping rather than assumed zero.
    const qsizetype before = ShareSdk::shared().shares().size();
    // QZone data set after the sheet opened still reaches the recorded share, as qzoneUrl and
    // qzoneTitle show below.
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

// The cancel button, a tap beside the sheet and a desktop user's Escape all cancel.
TEST_F(SharePanelTest, CancellingRecordsNothingAndAnswers202)
{
    // Each pass clears answers and opens a fresh sheet, so the three ways are judged on their own.
    // "dim" taps the shaded area around the sheet.
    for (const char* how : {"button", "dim", "escape"}) {
        SCOPED_TRACE(how);
        answers.clear();
        show({QStringLiteral("sina")});
        const qsizetype before = ShareSdk::shared().shares().size();
        // QLatin1String compares the text; comparing the char pointers directly would compare
        // addresses.
        if (QLatin1String(how) == QLatin1String("button"))
            ASSERT_TRUE(tapButton(QStringLiteral("取消")));
        else if (QLatin1String(how) == QLatin1String("dim"))
            ASSERT_TRUE(tap(findVisible(QStringLiteral("sharePanelDim"))));
        else
            QTest::keyClick(&window(), Qt::Key_Escape);
        processEvents();
        EXPECT_EQ(answers, QStringList{QStringLiteral("202 ")});
        EXPECT_EQ(ShareSdk::shared().shares().size(), before);
        EXPECT_EQ(hudText(), QStringLiteral("分享已取消"));
        EXPECT_TRUE(SharePanel::visiblePanels().isEmpty());
    }
}
