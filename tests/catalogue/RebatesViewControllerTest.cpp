/*
 * Drives the rebate tab, built from its storyboard scene, against a scripted server: how it
 * survives a failed keyword request, how it holds two child pages, how hot keywords lay out, and
 * how each way of searching opens a product list. SetUp registers the catalogue scenes before any
 * scene is instantiated and scripts seven keywords and an empty product list; a test overrides a
 * reply before calling openTab. Tests that open the tab more than once pop back to the root
 * between cases, so every case starts with a fresh tab.
 */
#include "GoodsScreenTest.h"
#include "catalogue/CatalogueScenes.h"
#include "catalogue/ProductListViewController.h"
#include "platform/ui/Hud.h"
#include "platform/ui/Storyboard.h"
#include "support/ScriptedServer.h"

#include <QLineEdit>
#include <QTest>

// Called in SetUp so the storyboard can instantiate the rebate scene.
void registerCatalogueScenes();

namespace {
using Reply = ScriptedServer::Reply;

// Query keys that route requests to scripted replies: hot keywords here, the product list below.
const QString kKeywords = QStringLiteral("act=api&ctrl=getkeyword");
const QString kList = QStringLiteral("act=atbapi&ctrl=getgoods");
// Seven hot keywords; the last one appearing on screen is the sign that the keywords were shown.
const QByteArray kSevenKeywords =
    R"({"success":1,"data":[{"name":"一"},{"name":"二"},{"name":"三"},{"name":"四"},{"name":"五"},{"name":"六"},{"name":"七"}]})";
} // namespace

// The rebate tab as the tab shell makes it, at the root of a navigation stack.
class RebatesViewControllerTest : public GoodsScreenTest
{
protected:
    void SetUp() override
    {
        GoodsScreenTest::SetUp();
        registerCatalogueScenes();
        server.setReply(kKeywords, Reply::json(kSevenKeywords));
        server.setReply(kList, Reply::json(R"({"success":"1","data":[]})"));
    }

    void openTab()
    {
        // The storyboard result gives up ownership and the navigation stack takes it; tab keeps
        // only a non-owning pointer.
        tab = Storyboard::instantiate(CatalogueScenes::kShopRebatesStoryboard, CatalogueScenes::kRebatesScene)
                  .release();
        nav->pushViewController(std::unique_ptr<ViewController>(tab), false);
        processEvents();
    }

    bool settled() const
    {
        // True once no reply is pending on the shared HTTP manager and the server has seen at
        // least one request, so the reply has been handled.
        return waitFor([] { return HttpClient::sharedManager().findChildren<QNetworkReply*>().isEmpty(); }) &&
               waitFor([&] { return server.requestCount() > 0; });
    }

    QLineEdit* field() { return window().findChild<QLineEdit*>(QStringLiteral("keywordTF")); }

    ViewController* tab = nullptr;
};

TEST_F(RebatesViewControllerTest, AFailedFirstRequestLeavesTheSearchFieldAndOffersToTryAgain)
{
    struct Case
    {
        const char* name;
        Reply reply;
    };
    // Three failures: a success flag with only a message, a body that is not JSON, and an empty
    // 502.
    for (const Case& c : {Case{"refused", Reply::json(R"({"success":"1","msg":"稍后再试"})")},
                          Case{"not json", Reply::json("oops")}, Case{"dead", Reply::json("", 502)}}) {
        SCOPED_TRACE(c.name);
        server.setReply(kKeywords, c.reply);
        openTab();
        ASSERT_TRUE(settled());
        // One more event pass lets the failure view appear after the reply is handled.
        processEvents();
        // The search field stays even when the first request fails.
        EXPECT_NE(findVisible(QStringLiteral("keywordTF")), nullptr);
        ASSERT_NE(findVisible(QStringLiteral("加载失败，点击重试")), nullptr);

        // The retry button asks again, now scripted to succeed; the retry text disappears once the
        // keywords show.
        server.setReply(kKeywords, Reply::json(kSevenKeywords));
        ASSERT_TRUE(tapButton(QStringLiteral("加载失败，点击重试")));
        ASSERT_TRUE(waitFor([&] { return shows(QStringLiteral("七")); }));
        EXPECT_EQ(findVisible(QStringLiteral("加载失败，点击重试")), nullptr);
        nav->popToRootViewController(false);
        processEvents();
    }
}

TEST_F(RebatesViewControllerTest, TheTabHoldsTheTaobaoPageThenTheMallPage)
{
    openTab();
    ASSERT_TRUE(settled());
    // Two child pages, the Taobao page first.
    ASSERT_EQ(tab->childViewControllers().size(), 2);
    EXPECT_EQ(tab->childViewControllers().at(0)->title(), QStringLiteral("淘宝返利"));
    ASSERT_TRUE(waitFor([&] { return shows(QStringLiteral("热门搜索")); }));
    // The second page's view is not loaded until that page is chosen.
    EXPECT_FALSE(tab->childViewControllers().at(1)->isViewLoaded()) << "the mall page loads when chosen";

    auto* control = window().findChild<QWidget*>(QStringLiteral("segmentedControl"));
    ASSERT_TRUE(control && control->isVisible());
    // A click on the right quarter of the segmented control picks the second page; a click on the
    // left quarter goes back.
    QTest::mouseClick(control, Qt::LeftButton, {}, QPoint(control->width() * 3 / 4, control->height() / 2));
    processEvents();
    EXPECT_TRUE(tab->childViewControllers().at(1)->isViewLoaded());
    EXPECT_TRUE(tab->childViewControllers().at(1)->view()->isVisible());
    // The keyword field belongs to the first page and hides with it.
    EXPECT_FALSE(field()->isVisible());
    QTest::mouseClick(control, Qt::LeftButton, {}, QPoint(control->width() / 4, control->height() / 2));
    processEvents();
    EXPECT_TRUE(field()->isVisible());
}

TEST_F(RebatesViewControllerTest, HotKeywordsMakeWholeLinesOfThree)
{
    struct Case
    {
        const char* reply;
        int height;
    };
    for (const Case& c :
         {Case{kSevenKeywords.constData(), 2 * 37 + 87}, Case{R"({"success":1,"data":[]})", 87}}) {
        SCOPED_TRACE(c.height);
        server.setReply(kKeywords, Reply::json(c.reply));
        openTab();
        ASSERT_TRUE(waitFor([&] { return findVisible(QStringLiteral("hotView")) != nullptr; }));
        EXPECT_EQ(findVisible(QStringLiteral("hotView"))->height(), c.height);
        nav->popToRootViewController(false);
        processEvents();
    }
}

TEST_F(RebatesViewControllerTest, TheButtonAndTheKeyOpenTheListWithTheirOwnType)
{
    struct Case
    {
        const char* how;
        int type;
    };
    // The search button opens a list of type 1; the return key and a hot keyword open type 0.
    for (const Case& c : {Case{"button", 1}, Case{"key", 0}, Case{"hot", 0}}) {
        SCOPED_TRACE(c.how);
        openTab();
        ASSERT_TRUE(waitFor([&] { return shows(QStringLiteral("七")); }));
        const QString how = QString::fromUtf8(c.how);
        field()->setText(QStringLiteral("   "));
        // For the button only, blank text is tried first and refused with a prompt before the real
        // keyword is typed.
        if (how == QStringLiteral("button")) {
            ASSERT_TRUE(tapButton(QStringLiteral("搜索")));
            EXPECT_EQ(Hud::progress().text(), QStringLiteral("请输入商品关键词~"));
        }
        field()->setText(QStringLiteral("耳机"));
        if (how == QStringLiteral("button")) {
            ASSERT_TRUE(tapButton(QStringLiteral("搜索")));
        } else if (how == QStringLiteral("key")) {
            QTest::keyClick(field(), Qt::Key_Return);
        } else {
            // Tapping the hot keyword searches that word, not the field's text.
            ASSERT_TRUE(tapButton(QStringLiteral("三")));
        }
        auto* list = qobject_cast<ProductListViewController*>(nav->topViewController());
        ASSERT_NE(list, nullptr);
        EXPECT_EQ(list->searchTitle(),
                  how == QStringLiteral("hot") ? QStringLiteral("三") : QStringLiteral("耳机"));
        EXPECT_EQ(list->type(), c.type);
        // Waits for the list's request to finish before popping, so the next case starts with no
        // pending reply.
        ASSERT_TRUE(
            waitFor([] { return HttpClient::sharedManager().findChildren<QNetworkReply*>().isEmpty(); }));
        nav->popToRootViewController(false);
        processEvents();
    }
}
