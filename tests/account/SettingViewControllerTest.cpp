/*
 * Tests the settings screen in two layers. First, SettingRows' table of title, arrow and target
 * screen per section and row. Second, a SettingViewController pushed onto a navigation stack, with
 * a ScriptedServer serving a red PNG. The fixture's loadPicture and pictureRequests let the cache
 * test show that clearing the cache forces a second fetch while the user defaults survive.
 */
#include "account/SettingViewController.h"

#include "account/FeedBackViewController.h"
#include "account/SettingCell.h"
#include "account/SettingRows.h"
#include "kit/secondViewController.h"
#include "platform/foundation/AppDirectories.h"
#include "platform/foundation/Configuration.h"
#include "platform/foundation/UserDefaults.h"
#include "platform/net/ImageCache.h"
#include "platform/ui/Hud.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/NavigationController.h"
#include "service/LoginToken.h"
#include "service/ServerSettings.h"
#include "support/ScriptedServer.h"
#include "support/UiTest.h"

#include <QDir>
#include <QFile>
#include <QLabel>

namespace {
using Reply = ScriptedServer::Reply;
} // namespace

TEST(SettingRows, EachRowHasItsTitleArrowAndTargetWithTheHelpPagesSwapped)
{
    // The base URL ends in "?", so the help pages' query strings append straight after it. It is
    // reset at the end because Configuration::shared() outlives this test.
    Configuration::shared().set(QStringLiteral("baseUrl"), QStringLiteral("http://127.0.0.1:8610/?"));
    struct Case
    {
        int section;
        int row;
        QString title;
        bool arrow;
        const char* screen;
        QString url;
    };
    // Rows (1,1) and (1,2) expect each other's help page: 常见问题 opens ctrl=usehelp and 使用帮助 opens
    // ctrl=commproblem. Positions past the table, (1,3) and section 2, expect an empty title, no
    // arrow and no target.
    for (const Case& c :
         {Case{0, 0, QStringLiteral("清空缓存"), false, nullptr, {}},
          Case{1, 0, QStringLiteral("意见反馈"), true, "FeedBackViewController", {}},
          Case{1, 1, QStringLiteral("常见问题"), true, "secondViewController",
               QStringLiteral("http://127.0.0.1:8610/?mod=wap&act=help&ctrl=usehelp")},
          Case{1, 2, QStringLiteral("使用帮助"), true, "secondViewController",
               QStringLiteral("http://127.0.0.1:8610/?mod=wap&act=help&ctrl=commproblem")},
          Case{1, 3, QString(), false, nullptr, {}}, Case{2, 0, QString(), false, nullptr, {}}}) {
        SCOPED_TRACE(c.title.toStdString());
        const SettingRows::Row row = SettingRows::rowAt(c.section, c.row);
        EXPECT_EQ(row.title, c.title);
        EXPECT_EQ(row.arrow, c.arrow);
        const std::unique_ptr<ViewController> target = SettingRows::target(c.section, c.row);
        // EXPECT_STREQ treats two null strings as equal, so the rows without a screen pass when
        // target is null.
        EXPECT_STREQ(target ? target->metaObject()->className() : nullptr, c.screen);
        if (auto* web = qobject_cast<secondViewController*>(target.get())) {
            EXPECT_EQ(web->url(), c.url);
        }
    }
    Configuration::shared().set(QStringLiteral("baseUrl"), QString());
}

// The settings screen pushed above the "我的" tab's place, its service and pictures scripted.
class SettingViewControllerTest : public UiTest
{
protected:
    // The base URL and the company name are set before the screen is created so it can use them.
    // The in-memory image cache is cleared so a picture cached by an earlier test cannot satisfy
    // loadPicture without a request.
    void SetUp() override
    {
        UiTest::SetUp();
        Configuration::shared().set(QStringLiteral("baseUrl"), server.baseUrl());
        UserDefaults::standardUserDefaults().setObject(QStringLiteral("杭州省钱网络科技有限公司"),
                                                       ServerSettings::kCompanyName);
        server.setReply(kPicture, Reply::png(Qt::red));
        ImageCache::shared().clearMemory();
        nav = setRoot(std::make_unique<NavigationController>(std::make_unique<ViewController>()));
        auto screen = std::make_unique<SettingViewController>();
        settings = screen.get();
        nav->pushViewController(std::move(screen), false);
        processEvents();
    }

    // Loads the picture as a list would, and says whether it came back.
    bool loadPicture()
    {
        bool loaded = false;
        // The callback writes loaded by reference and is tied to context, so the wait has to
        // complete inside this scope while both are alive.
        QObject context;
        ImageCache::shared().loadImage(
            QUrl(server.baseUrl() + kPicture), &context,
            [&](const QPixmap& image, ImageCache::Source) { loaded = !image.isNull(); });
        waitFor([&] { return loaded; });
        return loaded;
    }

    int pictureRequests() const
    {
        // Only requests whose string equals kPicture are counted; a cache hit adds none.
        return static_cast<int>(
            std::count_if(server.requests().cbegin(), server.requests().cend(),
                          [&](const auto& request) { return request.requestString == kPicture; }));
    }

    const QString kPicture = QStringLiteral("mod=img&name=goods_1.png");
    ScriptedServer server;
    NavigationController* nav = nullptr;
    SettingViewController* settings = nullptr;
};

TEST_F(SettingViewControllerTest, ShowsItsRowsAndTheCompanyLine)
{
    EXPECT_EQ(settings->title(), QStringLiteral("设置"));
    EXPECT_EQ(settings->cellAt(0, 0)->leftLbl()->text(), QStringLiteral("清空缓存"));
    // The clear-cache row shows no arrow, while the help row (1,2) does, matching the arrow flags
    // in SettingRows.
    EXPECT_FALSE(settings->cellAt(0, 0)->moreImg()->isVisible());
    EXPECT_EQ(settings->cellAt(1, 2)->leftLbl()->text(), QStringLiteral("使用帮助"));
    EXPECT_TRUE(settings->cellAt(1, 2)->moreImg()->isVisible());
    EXPECT_EQ(settings->companyLabel()->text(), QStringLiteral("©杭州省钱网络科技有限公司"));
    EXPECT_TRUE(shows(QStringLiteral("退出登录")));
}

TEST_F(SettingViewControllerTest, ARowOpensItsScreenAboveAHiddenTabBar)
{
    ASSERT_TRUE(tap(settings->cellAt(1, 0)));
    processEvents();
    auto* feedback = qobject_cast<FeedBackViewController*>(nav->topViewController());
    ASSERT_NE(feedback, nullptr);
    // The settings row must set hidesBottomBarWhenPushed on the pushed screen so the tab bar is
    // hidden beneath it.
    EXPECT_TRUE(feedback->hidesBottomBarWhenPushed());
}

TEST_F(SettingViewControllerTest, ClearingTheCacheEmptiesThePictureCacheSoPicturesAreFetchedAgain)
{
    ASSERT_TRUE(loadPicture());
    ASSERT_TRUE(loadPicture());
    ASSERT_EQ(pictureRequests(), 1) << "the second time the picture comes from the cache";

    ASSERT_TRUE(tap(settings->cellAt(0, 0)));
    processEvents();
    // The progress HUD first shows the clearing text. Each waitFor poll then advances the clock by
    // 1000 ms until the HUD turns to Success.
    EXPECT_EQ(Hud::progress().text(), SettingViewController::kClearingText);
    ASSERT_TRUE(waitFor([&] {
        advance(1000);
        return Hud::progress().kind() == Hud::Kind::Success;
    }));
    EXPECT_EQ(Hud::progress().text(), SettingViewController::kClearedText);

    // The on-disk images folder under the caches directory must be empty, and the next load must
    // reach the server again, raising the count from 1 to 2.
    EXPECT_TRUE(QDir(QDir(AppDirectories::cachesDirectory()).filePath(QStringLiteral("images"))).isEmpty());
    ASSERT_TRUE(loadPicture());
    EXPECT_EQ(pictureRequests(), 2);
    EXPECT_EQ(UserDefaults::standardUserDefaults().stringForKey(ServerSettings::kCompanyName),
              QStringLiteral("杭州省钱网络科技有限公司"))
        << "the user defaults are no cache";
}
