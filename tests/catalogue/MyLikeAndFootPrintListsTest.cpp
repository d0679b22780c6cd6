/*
 * Runs the same scenarios against the favourites list and the foot print list, each described by a
 * ListKind. Paging decides the rows, the footer and the HUD text. A failed page stops whichever
 * spinner asked for it. A reply of 5000 goods keeps only a screenful of cells, and a favourite's
 * delete sends its own goods id. Each scenario pops to the root and pushes a fresh list through
 * open() with a scripted first page. Later pages are driven by scripting the next reply, then
 * starting the footer's refresh.
 */
#include "GoodsRowTitles.h"
#include "catalogue/GoodsRowCell.h"
#include "catalogue/MyFootPrintViewController.h"
#include "catalogue/MyLikeCell.h"
#include "catalogue/MyLikeViewController.h"
#include "kit/SuperViewController.h"
#include "platform/foundation/Configuration.h"
#include "platform/net/HttpClient.h"
#include "platform/ui/Alert.h"
#include "platform/ui/Button.h"
#include "platform/ui/Hud.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/RefreshFooter.h"
#include "platform/ui/RefreshHeader.h"
#include "platform/ui/TableView.h"
#include "service/LoginToken.h"
#include "support/ScriptedServer.h"
#include "support/UiTest.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QNetworkReply>
#include <functional>

namespace {
using Reply = ScriptedServer::Reply;

// One of the two lists of the user's goods: how to make it, what it asks for, what it says when empty.
struct ListKind
{
    const char* name;
    // Builds a fresh controller on each open, so no scenario reuses a list.
    std::function<std::unique_ptr<SuperViewController>()> make;
    // Matched against each recorded request, and used as the key for scripting replies.
    QString request;
    QString emptyText;
};

const ListKind kFavourites{"favourites", [] { return std::make_unique<MyLikeViewController>(); },
                           QStringLiteral("act=api&ctrl=getmylike"), QStringLiteral("请先添加您喜欢的商品")};
const ListKind kFootPrints{"foot prints", [] { return std::make_unique<MyFootPrintViewController>(); },
                           QStringLiteral("act=api&ctrl=getfootmark"),
                           QStringLiteral("请先去逛逛才会留下您的足迹哦~")};

// Goods numbered first to first + count - 1, each id doubling as goodsid and ending the title:
// rows(10, 11) gives ids 11 to 20, and a count of 0 gives an empty data array.
QByteArray rows(int count, int first = 1)
{
    QJsonArray data;
    for (int i = first; i < first + count; ++i) {
        const QString id = QString::number(i);
        data.append(QJsonObject{{QStringLiteral("id"), id},
                                {QStringLiteral("goodsid"), id},
                                {QStringLiteral("goods_title"), QString(QStringLiteral("好物") + id)},
                                {QStringLiteral("goods_price"), QStringLiteral("9.90")}});
    }
    return QJsonDocument(QJsonObject{{QStringLiteral("success"), 1}, {QStringLiteral("data"), data}})
        .toJson(QJsonDocument::Compact);
}
} // namespace

class MyLikeAndFootPrintListsTest : public UiTest
{
protected:
    void SetUp() override
    {
        UiTest::SetUp();
        Configuration::shared().set(QStringLiteral("baseUrl"), server.baseUrl());
        LoginToken::store(QStringLiteral("tok-1"));
        nav = setRoot(std::make_unique<NavigationController>(std::make_unique<SuperViewController>()));
    }

    void TearDown() override
    {
        settle();
        UiTest::TearDown();
    }

    static void settle()
    {
        waitFor([] { return HttpClient::sharedManager().findChildren<QNetworkReply*>().isEmpty(); });
        processEvents();
    }

    SuperViewController* open(const ListKind& kind, const QByteArray& firstPage)
    {
        // Scripted before the controller exists, so its very first request receives this page.
        server.setReply(kind.request, Reply::json(firstPage));
        std::unique_ptr<SuperViewController> list = kind.make();
        SuperViewController* shown = list.get();
        nav->pushViewController(std::move(list), false);
        waitFor([&] { return server.requestCount() > 0; });
        settle();
        return shown;
    }

    // The titles of the rows of the list on top, top down.
    QStringList rowTitles() const
    {
        // Reads whichever list is on top, through the table inside its view.
        return goodsRowTitles(nav->topViewController()->view()->findChild<TableView*>());
    }

    QStringList pagesAskedFor(const QString& request) const
    {
        // The p field of each matching request, in the order sent, across the server's whole
        // history.
        QStringList pages;
        for (const ScriptedServer::Request& sent : server.requests()) {
            if (sent.requestString == request)
                pages.append(sent.field(QStringLiteral("p")));
        }
        return pages;
    }

    ScriptedServer server;
    NavigationController* nav = nullptr;
};

TEST_F(MyLikeAndFootPrintListsTest, EachPageDecidesTheFooterAndWhatTheUserSees)
{
    struct Case
    {
        // What one scenario feeds and expects.
        const char* name;
        QList<int> pages;
        int rowsShown;
        bool footer;
        // Which info text the progress HUD shows; with neither it was dismissed.
        bool noMoreData;
        bool emptyText;
    };
    // A full page of 10 installs the footer. In {10, 0} the second page is empty, so the footer
    // reports no more data while the 10 rows stay.
    const Case cases[] = {
        {"ten rows install the footer", {10}, 10, true, false, false},
        {"nine rows install none", {9}, 9, false, false, false},
        {"an empty later page means no more data", {10, 0}, 10, true, true, false},
        {"an empty first page shows the list's own text", {0}, 0, false, false, true},
    };
    for (const ListKind& kind : {kFavourites, kFootPrints}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(kind.name) + ": " + c.name);
            nav->popToRootViewController(false);
            // The server keeps requests from earlier scenarios, so only pages asked after this
            // count belong to this one.
            const qsizetype before = pagesAskedFor(kind.request).size();
            SuperViewController* list = open(kind, rows(c.pages.first()));
            for (int page = 2; page <= c.pages.size(); ++page) {
                // Page n starts at id 1 + 10 * (n - 1); for page 2 that is 11, continuing after
                // the first ten.
                server.setReply(kind.request, Reply::json(rows(c.pages.at(page - 1), 1 + 10 * (page - 1))));
                auto* footer = list->view()->findChild<RefreshFooter*>();
                ASSERT_NE(footer, nullptr);
                footer->beginRefreshing();
                settle();
            }
            const QStringList asked = pagesAskedFor(kind.request).mid(before);
            EXPECT_EQ(asked.size(), c.pages.size());
            // Pages are numbered from 1, so the last one asked equals the page count: {10, 0} ends
            // with p = 2.
            EXPECT_EQ(asked.value(asked.size() - 1), QString::number(c.pages.size()));
            EXPECT_EQ(rowTitles().size(), c.rowsShown);
            auto* table = list->view()->findChild<TableView*>();
            ASSERT_NE(table, nullptr);
            // The table stays hidden until a page brings rows.
            EXPECT_EQ(table->isVisible(), c.rowsShown > 0) << "on screen from the first page with rows";
            auto* footer = list->view()->findChild<RefreshFooter*>();
            // With nine rows, the footer is either never created or left hidden.
            EXPECT_EQ(footer != nullptr && !footer->isHidden(), c.footer);
            if (c.noMoreData) {
                ASSERT_NE(footer, nullptr);
                EXPECT_EQ(footer->state(), RefreshFooter::State::NoMoreData);
                EXPECT_EQ(Hud::progress().text(), QStringLiteral("没有更多数据了"));
            } else if (c.emptyText) {
                EXPECT_EQ(Hud::progress().kind(), Hud::Kind::Info);
                EXPECT_EQ(Hud::progress().text(), kind.emptyText);
            } else {
                EXPECT_FALSE(Hud::progress().isVisible());
            }
            // Clears the HUD so the next scenario's check starts from nothing shown.
            Hud::progress().dismiss();
        }
    }
}

// Whatever fails, a pull-down or a load-more, neither spinner of the list keeps turning.
TEST_F(MyLikeAndFootPrintListsTest, AFailedPageStopsTheSpinnerThatAskedForIt)
{
    struct Failure
    {
        const char* name;
        Reply reply;
    };
    // One failure at the HTTP level with a 500 status, and one well-formed reply carrying success
    // 0.
    const Failure failures[] = {
        {"transport failure", Reply::with("text/plain", "down", 500)},
        {"refusal", Reply::json(R"({"success":0,"msg":"服务繁忙"})")},
    };
    for (const ListKind& kind : {kFavourites, kFootPrints}) {
        for (const Failure& failure : failures) {
            for (bool pullDown : {true, false}) {
                SCOPED_TRACE(std::string(kind.name) + ", " + failure.name +
                             (pullDown ? ", pull-down" : ", load-more"));
                nav->popToRootViewController(false);
                SuperViewController* list = open(kind, rows(10));
                auto* header = list->view()->findChild<RefreshHeader*>();
                auto* footer = list->view()->findChild<RefreshFooter*>();
                ASSERT_NE(header, nullptr);
                ASSERT_NE(footer, nullptr);
                // The reply changes only after the first page has loaded, so just the refresh
                // fails.
                server.setReply(kind.request, failure.reply);
                if (pullDown)
                    header->beginRefreshing();
                else
                    footer->beginRefreshing();
                // Makes sure a spinner actually started; otherwise the checks after settle would
                // prove nothing.
                ASSERT_TRUE(header->isRefreshing() || footer->isRefreshing());
                settle();
                EXPECT_FALSE(header->isRefreshing());
                EXPECT_FALSE(footer->isRefreshing());
                // Whatever the HUD shows after the failure, it must not still be a progress
                // indicator.
                EXPECT_NE(Hud::progress().kind(), Hud::Kind::Progress);
                EXPECT_EQ(rowTitles().size(), 10) << "the rows shown stay";
                Hud::progress().dismiss();
                // Both HUDs are dismissed, since a failure may show either one.
                Hud::message().dismiss();
            }
        }
    }
}

// A reply of thousands of goods costs what a screenful costs: rows exist only for the goods in view,
// and a favourite scrolled into view asks to delete its own good.
TEST_F(MyLikeAndFootPrintListsTest, ThousandsOfGoodsHaveRowsOnlyForAScreenful)
{
    for (const ListKind& kind : {kFootPrints, kFavourites}) {
        SCOPED_TRACE(kind.name);
        nav->popToRootViewController(false);
        // 5000 goods in one reply, far more than one screen holds.
        SuperViewController* list = open(kind, rows(5000));
        auto* table = list->view()->findChild<TableView*>();
        ASSERT_NE(table, nullptr);
        const auto cells = [table] { return table->contentView()->findChildren<GoodsRowCell*>().size(); };
        // Rows fully in view plus 2 for the partial rows at top and bottom; a 600-point table with
        // 100-point rows allows 8.
        const int screenful = table->height() / GoodsRowCell::kHeight + 2;
        EXPECT_LE(cells(), screenful);

        table->scrollToRowAtIndexPath(4999);
        auto* last = static_cast<GoodsRowCell*>(table->cellForRowAtIndexPath(4999));
        ASSERT_NE(last, nullptr);
        // Row 4999 is the last; ids start at 1, so its title ends in 5000.
        EXPECT_EQ(last->title()->text(), QStringLiteral("好物5000"));
        // After scrolling, the count is still a screenful, so cells are reused rather than added.
        EXPECT_LE(cells(), screenful);
    }
    // Favourites run last in the loop, so their list is still on top.
    auto* likes = qobject_cast<MyLikeViewController*>(nav->topViewController());
    ASSERT_NE(likes, nullptr);
    auto* last = static_cast<MyLikeCell*>(likes->xy_TableView()->cellForRowAtIndexPath(4999));
    ASSERT_NE(last, nullptr);
    ASSERT_TRUE(tap(last->deleteBtn()));
    ASSERT_EQ(Alert::visibleAlerts().size(), 1);
    // The delete reply is a refusal; only the request sent is checked.
    server.setReply(QStringLiteral("act=api&ctrl=deletemylike"), Reply::json(R"({"success":0})"));
    ASSERT_TRUE(Alert::visibleAlerts().first()->tapButton(QStringLiteral("确认删除")));
    settle();
    const ScriptedServer::Request& deleted = server.requests().last();
    EXPECT_EQ(deleted.requestString, QStringLiteral("act=api&ctrl=deletemylike"));
    // The goodsid sent is row 4999's own id, 5000.
    EXPECT_EQ(deleted.field(QStringLiteral("goodsid")), QStringLiteral("5000"));
}
