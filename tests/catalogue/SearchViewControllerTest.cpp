/*
 * Pushes the search screen onto a navigation stack against a scripted server and checks keyword
 * loading and retry, the hot keyword layout, refusal of blank keywords, and where a search leads.
 * SetUp scripts ten hot keywords and an empty product list, and a test overrides a reply before
 * calling open. Where a search leads depends on what lies under the search screen: a product list
 * beneath gets the keyword and is returned to, and otherwise a new list of type 1 is pushed.
 */
#include "catalogue/SearchViewController.h"

#include "GoodsScreenTest.h"
#include "catalogue/ProductListViewController.h"
#include "platform/ui/Button.h"
#include "platform/ui/Hud.h"
#include "platform/ui/NavigationBar.h"
#include "support/ScriptedServer.h"

#include <QLineEdit>
#include <QTest>

namespace {
using Reply = ScriptedServer::Reply;

const QString kKeywords = QStringLiteral("act=api&ctrl=getkeyword");
const QString kList = QStringLiteral("act=atbapi&ctrl=getgoods");

// Builds a keywords reply with count rows numbered from 1; only row 2 is highlighted, so
// keywords(3) gives highlight 0, 1, 0.
QByteArray keywords(int count)
{
    QByteArray rows;
    for (int i = 1; i <= count; ++i) {
        if (i > 1)
            rows += ',';
        rows += QStringLiteral(R"({"id":"%1","name":"热词%1","highlight":"%2"})")
                    .arg(i)
                    .arg(i == 2 ? 1 : 0)
                    .toUtf8();
    }
    // With count 0 the data array is empty.
    return "{\"success\":1,\"data\":[" + rows + "]}";
}
} // namespace

// The search screen pushed onto a navigation stack, against a scripted service.
class SearchViewControllerTest : public GoodsScreenTest
{
protected:
    void SetUp() override
    {
        GoodsScreenTest::SetUp();
        server.setReply(kKeywords, Reply::json(keywords(10)));
        server.setReply(kList, Reply::json(R"({"success":"1","data":[]})"));
    }

    // Returns a non-owning pointer; the navigation stack owns the screen.
    SearchViewController* open(qint64 type = 0)
    {
        auto made = std::make_unique<SearchViewController>();
        made->setType(type);
        SearchViewController* screen = made.get();
        nav->pushViewController(std::move(made), false);
        processEvents();
        return screen;
    }

    // True once no reply is pending and the server has seen its current request count; used to let
    // the keyword request finish before acting.
    bool keywordsArrive() const
    {
        return waitFor([] { return HttpClient::sharedManager().findChildren<QNetworkReply*>().isEmpty(); }) &&
               serverSees(static_cast<int>(server.requestCount()));
    }

    void type(const QString& text)
    {
        auto* field = window().findChild<QLineEdit*>(QStringLiteral("keywordTF"));
        ASSERT_NE(field, nullptr);
        field->setText(text);
    }
};

TEST_F(SearchViewControllerTest, AFailedFirstRequestLeavesTheHeadBarAndOffersToTryAgain)
{
    struct Case
    {
        const char* name;
        Reply reply;
    };
    // Four failures: success 0 with a message, HTML, success without data, and an empty 500.
    for (const Case& c :
         {Case{"refused", Reply::json(R"({"success":0,"msg":"稍后再试"})")},
          Case{"not json", Reply::json("<html>")}, Case{"no data", Reply::json(R"({"success":1})")},
          Case{"dead", Reply::json("", 500)}}) {
        SCOPED_TRACE(c.name);
        server.setReply(kKeywords, c.reply);
        open();
        ASSERT_TRUE(keywordsArrive());
        processEvents();
        // The head bar's back button and field survive the failure.
        EXPECT_NE(findVisible(QStringLiteral("returnButton")), nullptr);
        EXPECT_NE(findVisible(QStringLiteral("keywordTF")), nullptr);
        ASSERT_NE(findVisible(QStringLiteral("加载失败，点击重试")), nullptr);

        server.setReply(kKeywords, Reply::json(keywords(4)));
        // The retry must send exactly one new request.
        const int sent = server.requestCount();
        ASSERT_TRUE(tapButton(QStringLiteral("加载失败，点击重试")));
        ASSERT_TRUE(serverSees(sent + 1));
        ASSERT_TRUE(waitFor([&] { return shows(QStringLiteral("热词4")); }));
        EXPECT_EQ(findVisible(QStringLiteral("加载失败，点击重试")), nullptr);
        nav->popToRootViewController(false);
        processEvents();
    }
}

TEST_F(SearchViewControllerTest, HotKeywordsFillWholeLinesAndFeaturedOnesStandOut)
{
    SearchViewController* screen = open();
    ASSERT_TRUE(waitFor([&] { return shows(QStringLiteral("热词10")); }));
    // Ten keywords give a hot view 161 high.
    EXPECT_EQ(screen->hotView()->height(), 161) << "three whole lines of three";
    EXPECT_EQ(screen->dataArray().size(), 10);
    auto* featured = qobject_cast<Button*>(findButton(QStringLiteral("热词2")));
    auto* plain = qobject_cast<Button*>(findButton(QStringLiteral("热词1")));
    ASSERT_TRUE(featured && plain);
    // The highlighted keyword has its own background image but sits on the same row as keyword 1,
    // while keyword 4 starts a lower row.
    EXPECT_NE(featured->backgroundImage().toImage(), plain->backgroundImage().toImage());
    EXPECT_EQ(featured->geometry().top(), plain->geometry().top());
    EXPECT_GT(findButton(QStringLiteral("热词4"))->geometry().top(), plain->geometry().top());
}

TEST_F(SearchViewControllerTest, EmptyKeywordsAreRefusedWithTheirOwnTexts)
{
    open();
    ASSERT_TRUE(keywordsArrive());
    // Spaces and a tab count as an empty keyword.
    type(QStringLiteral("  \t"));
    ASSERT_TRUE(tapButton(QStringLiteral("搜索")));
    // The button and the return key each show their own refusal text.
    EXPECT_EQ(Hud::progress().text(), SearchViewController::kEmptyButtonText);
    QTest::keyClick(window().findChild<QLineEdit*>(QStringLiteral("keywordTF")), Qt::Key_Return);
    EXPECT_EQ(Hud::progress().text(), SearchViewController::kEmptyKeyText);
    // Nothing is pushed: only the root and the search screen remain.
    EXPECT_EQ(nav->viewControllers().size(), 2);
}

TEST_F(SearchViewControllerTest, FromAProductListSearchSendsTheKeywordBackToEveryList)
{
    auto first = std::make_unique<ProductListViewController>();
    first->setSearchTitle(QStringLiteral("旧词"));
    ProductListViewController* list = first.get();
    nav->pushViewController(std::move(first), false);
    processEvents();
    // Opened with type 1 above an existing product list.
    open(1);
    ASSERT_TRUE(keywordsArrive());
    type(QStringLiteral("新词"));
    ASSERT_TRUE(tapButton(QStringLiteral("搜索")));
    // The list below reloads, so a second list request appears, carrying the new keyword.
    ASSERT_TRUE(waitFor([&] { return requestsOf(kList).size() == 2; }));
    EXPECT_EQ(requestsOf(kList).last().field(QStringLiteral("keyword")), QStringLiteral(" 新词"));
    EXPECT_EQ(list->searchTitle(), QStringLiteral("新词"));
    // The search screen then pops back to that list.
    ASSERT_TRUE(waitFor([&] { return nav->topViewController() == list; }));
}

TEST_F(SearchViewControllerTest, OtherwiseAKeywordOpensANewProductList)
{
    struct Case
    {
        qint64 opener;
        const char* how;
    };
    // Openers 0, 1 and 2 with different triggers; none has a product list beneath, so each pushes
    // a new list.
    for (const Case& c : {Case{0, "button"}, Case{1, "key"}, Case{1, "hot"}, Case{2, "hot"}}) {
        SCOPED_TRACE(c.how);
        open(c.opener);
        ASSERT_TRUE(keywordsArrive());
        const QString how = QString::fromUtf8(c.how);
        type(QStringLiteral("新词"));
        if (how == QStringLiteral("button"))
            ASSERT_TRUE(tapButton(QStringLiteral("搜索")));
        else if (how == QStringLiteral("key"))
            QTest::keyClick(window().findChild<QLineEdit*>(QStringLiteral("keywordTF")), Qt::Key_Return);
        else
            ASSERT_TRUE(tapButton(QStringLiteral("热词3")));
        ASSERT_TRUE(waitFor([&] { return nav->viewControllers().size() == 3; }));
        auto* list = qobject_cast<ProductListViewController*>(nav->topViewController());
        ASSERT_NE(list, nullptr);
        // A hot keyword searches its own text, not the typed one.
        EXPECT_EQ(list->searchTitle(),
                  how == QStringLiteral("hot") ? QStringLiteral("热词3") : QStringLiteral("新词"));
        // The new list is type 1 and has no category, whatever the opener.
        EXPECT_EQ(list->type(), 1);
        EXPECT_TRUE(list->categoryID().isEmpty());
        ASSERT_TRUE(
            waitFor([] { return HttpClient::sharedManager().findChildren<QNetworkReply*>().isEmpty(); }));
        nav->popToRootViewController(false);
        processEvents();
    }
}

// The search bar stands in for the navigation bar, also after a product list opened from it closes.
TEST_F(SearchViewControllerTest, BackFromAProductListTheNavigationBarStaysHidden)
{
    open();
    ASSERT_TRUE(keywordsArrive());
    // The search screen hides the navigation bar.
    EXPECT_TRUE(nav->isNavigationBarHidden());
    ASSERT_TRUE(tapButton(QStringLiteral("热词3")));
    ASSERT_TRUE(waitFor([&] { return nav->viewControllers().size() == 3; }));
    ASSERT_TRUE(waitFor([] { return HttpClient::sharedManager().findChildren<QNetworkReply*>().isEmpty(); }));

    // Going back from the list to the search screen must not show the bar again.
    ASSERT_TRUE(tapButton(SuperViewController::backButtonName()));
    ASSERT_TRUE(waitFor([&] { return nav->viewControllers().size() == 2; }));
    EXPECT_TRUE(nav->isNavigationBarHidden());
    EXPECT_FALSE(nav->navigationBar()->isVisible());
}
