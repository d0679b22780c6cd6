/*
 * Tests the favourites screen against a ScriptedServer. Page requests (kList) are held until
 * answerNextPage serves the matching ten-row page from the favourites list the test keeps. Delete
 * requests (kDelete) get whatever reply a test scripts. Each test stores favourites, opens the
 * screen, answers pages, then taps a row's 删除 button and the alert, and checks the goodsid sent,
 * whether a page-1 reload follows, the HUD shown and the rows left. SetUp points Configuration's
 * baseUrl at the server and stores the token before any screen opens, and TearDown releases held
 * pages so no reply outlives the test.
 */
#include "catalogue/MyLikeViewController.h"

#include "GoodsRowTitles.h"
#include "kit/SuperViewController.h"
#include "platform/foundation/Configuration.h"
#include "platform/net/HttpClient.h"
#include "platform/ui/Alert.h"
#include "platform/ui/Hud.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/RefreshFooter.h"
#include "platform/ui/RefreshHeader.h"
#include "platform/ui/Window.h"
#include "service/LoginToken.h"
#include "support/ScriptedServer.h"
#include "support/UiTest.h"

#include <QAbstractButton>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkReply>
#include <algorithm>

namespace {
using Reply = ScriptedServer::Reply;

// Request strings the ScriptedServer matches replies and recorded requests on.
const QString kList = QStringLiteral("act=api&ctrl=getmylike");
const QString kDelete = QStringLiteral("act=api&ctrl=deletemylike");
const QString kConfirm = QStringLiteral("确认删除");

// Wraps data as {"success":…,"data":…} in compact JSON; success defaults to 1.
QByteArray envelope(const QJsonValue& data, int success = 1)
{
    return QJsonDocument(QJsonObject{{QStringLiteral("success"), success}, {QStringLiteral("data"), data}})
        .toJson(QJsonDocument::Compact);
}

// The goodsId fills both id and goodsid, and the title is 好物 plus the id, so good "3" shows as
// 好物3, which is what rowTitles is compared with.
QJsonObject favourite(const QString& goodsId)
{
    return {{QStringLiteral("id"), goodsId},
            {QStringLiteral("goodsid"), goodsId},
            {QStringLiteral("goods_title"), QString(QStringLiteral("好物") + goodsId)},
            {QStringLiteral("goods_price"), QStringLiteral("9.90")},
            {QStringLiteral("goods_cost_price"), QStringLiteral("19.90")},
            {QStringLiteral("return_title"), QStringLiteral("约返1.00元")},
            {QStringLiteral("shop_id"), QStringLiteral("1")},
            {QStringLiteral("yhq_price"), QStringLiteral("0.00")}};
}
} // namespace

// The favourites pushed from the 我的 tab, against a service that keeps the user's favourites and
// answers each page request from them when the test says so.
class MyLikeViewControllerTest : public UiTest
{
protected:
    void SetUp() override
    {
        UiTest::SetUp();
        Configuration::shared().set(QStringLiteral("baseUrl"), server.baseUrl());
        LoginToken::store(QStringLiteral("tok-1"));
        // Every page request is held, so only answerNextPage decides when and with which rows each
        // one is answered.
        server.setReply(kList, Reply::never());
        // The default delete answer is a success; the table test scripts other replies per case.
        server.setReply(kDelete, Reply::json(R"({"success":1,"msg":"已取消收藏"})"));
        auto root = std::make_unique<SuperViewController>();
        nav = setRoot(std::make_unique<NavigationController>(std::move(root)));
    }

    void TearDown() override
    {
        // A page request still on its way is answered at once, one already held now.
        server.setReply(kList, Reply::json(envelope(QJsonArray())));
        server.answerHeld(kList, Reply::json(envelope(QJsonArray())));
        // Waits for every open reply to finish before the UI is torn down, so none lands on a
        // destroyed screen.
        waitFor([] { return HttpClient::sharedManager().findChildren<QNetworkReply*>().isEmpty(); });
        UiTest::TearDown();
    }

    void open()
    {
        auto likes = std::make_unique<MyLikeViewController>();
        screen = likes.get();
        nav->pushViewController(std::move(likes), false);
        // Lets the pushed screen appear and send its first page request, which the never reply
        // holds.
        processEvents();
    }

    void store(int from, int count)
    {
        // Appends the ids from through from+count-1 as text; store(1, 10) gives "1" to "10".
        for (int i = from; i < from + count; ++i)
            favourites.append(QString::number(i));
    }

    int listRequests() const
    {
        // Counts every kList request the server has seen, whether held or answered.
        return static_cast<int>(
            std::count_if(server.requests().cbegin(), server.requests().cend(),
                          [](const ScriptedServer::Request& r) { return r.requestString == kList; }));
    }

    // Waits for the next page request and answers it with that page of the stored favourites.
    bool answerNextPage()
    {
        // Each call takes exactly one new request: it waits for more list requests than have been
        // answered, so a second call needs a second request.
        const int before = answered;
        if (!waitFor([&] { return listRequests() > before; }))
            return false;
        ++answered;
        QString page;
        // The newest kList request wins, since it is the one now held.
        for (const ScriptedServer::Request& request : server.requests()) {
            if (request.requestString == kList)
                page = request.field(QStringLiteral("p"));
        }
        QJsonArray rows;
        // Page p starts at index (p-1)*10, so p=2 serves favourites 10 to 19. A missing or
        // non-numeric p reads as 0, giving first=-10, which the i >= 0 test turns into an empty
        // page.
        const int first = (page.toInt() - 1) * 10;
        for (int i = first; i >= 0 && i < std::min<int>(first + 10, favourites.size()); ++i)
            rows.append(favourite(favourites.at(i)));
        server.answerHeld(kList, Reply::json(envelope(rows)));
        // Returns only once no reply is in flight, so the screen has already applied the page.
        return waitFor([] { return HttpClient::sharedManager().findChildren<QNetworkReply*>().isEmpty(); });
    }

    // The titles of the rows, top down.
    QStringList rowTitles() const { return goodsRowTitles(screen->xy_TableView()); }

    // The delete buttons of the rows, top down.
    QList<QAbstractButton*> deleteButtons()
    {
        QList<QAbstractButton*> buttons;
        // Searches the whole window, so buttons of rows scrolled out of sight are left out only by
        // the isVisible check.
        for (QAbstractButton* button : window().findChildren<QAbstractButton*>()) {
            if (button->isVisible() && button->text() == QStringLiteral("删除"))
                buttons.append(button);
        }
        // Sorted by their top in window coordinates, so index 2 is the third row from the top.
        std::sort(buttons.begin(), buttons.end(), [this](QWidget* a, QWidget* b) {
            return a->mapTo(&window(), QPoint()).y() < b->mapTo(&window(), QPoint()).y();
        });
        return buttons;
    }

    QList<ScriptedServer::Request> deletes() const
    {
        // Kept in the order the server received them, so last() is the newest delete.
        QList<ScriptedServer::Request> found;
        for (const ScriptedServer::Request& request : server.requests()) {
            if (request.requestString == kDelete)
                found.append(request);
        }
        return found;
    }

    ScriptedServer server;
    NavigationController* nav = nullptr;
    MyLikeViewController* screen = nullptr;
    // The favourites the service holds; tests edit this list to stand for changes made elsewhere
    // before the next page is answered.
    QStringList favourites;
    // Pages answered by answerNextPage so far; TearDown's answers are not counted.
    int answered = 0;
};

// The user tapped delete on a row, then a pull-down that was under way brought the list back in
// another order: the good deleted is the one the user confirmed, not the one now in that place.
TEST_F(MyLikeViewControllerTest, TheConfirmedGoodIsDeletedEvenWhenTheListChangedUnderTheAlert)
{
    // Ten favourites fill exactly page 1.
    store(1, 10);
    open();
    ASSERT_TRUE(answerNextPage());
    ASSERT_EQ(rowTitles().size(), 10);

    auto* header = screen->view()->findChild<RefreshHeader*>();
    ASSERT_NE(header, nullptr);
    // The pull-down sends a page-1 request that stays held, so the alert below opens while it is
    // under way.
    header->beginRefreshing();
    ASSERT_TRUE(waitFor([&] { return listRequests() == 2; }));
    // Row index 2 shows good "3" at this point, so confirming must delete "3".
    ASSERT_TRUE(tap(deleteButtons().value(2)));
    ASSERT_EQ(Alert::visibleAlerts().size(), 1);
    EXPECT_EQ(Alert::visibleAlerts().first()->title(), QStringLiteral("删除喜欢"));

    // Meanwhile a good was liked elsewhere: every row moved down one.
    favourites.prepend(QStringLiteral("99"));
    // The held pull-down is answered with 99 first, so row 2 now shows 好物2, as the next assertion
    // checks.
    ASSERT_TRUE(answerNextPage());
    ASSERT_EQ(rowTitles().value(2), QStringLiteral("好物2"));

    ASSERT_TRUE(Alert::visibleAlerts().first()->tapButton(kConfirm));
    ASSERT_TRUE(waitFor([&] { return deletes().size() == 1; }));
    // Sending "2", the good now in that row, would mean the screen read the row at confirm time
    // rather than at the tap.
    EXPECT_EQ(deletes().first().field(QStringLiteral("goodsid")), QStringLiteral("3"));
}

// Two pages are shown when a good is deleted: the list that follows holds every good once.
TEST_F(MyLikeViewControllerTest, AfterADeleteWithTwoPagesShownNoRowIsShownTwice)
{
    // Twenty favourites fill pages 1 and 2 of ten rows each.
    store(1, 20);
    open();
    ASSERT_TRUE(answerNextPage());
    auto* footer = screen->view()->findChild<RefreshFooter*>();
    ASSERT_NE(footer, nullptr);
    // The footer asks for p=2, adding 好物11 to 好物20.
    footer->beginRefreshing();
    ASSERT_TRUE(answerNextPage());
    ASSERT_EQ(rowTitles().size(), 20);

    ASSERT_TRUE(tap(deleteButtons().value(0)));
    ASSERT_TRUE(Alert::visibleAlerts().value(0) && Alert::visibleAlerts().first()->tapButton(kConfirm));
    ASSERT_TRUE(waitFor([&] { return deletes().size() == 1; }));
    // The service drops the deleted good, so the reload that follows no longer lists it.
    favourites.removeAll(deletes().first().field(QStringLiteral("goodsid")));
    ASSERT_TRUE(answerNextPage());

    const QStringList titles = rowTitles();
    ASSERT_FALSE(titles.isEmpty());
    EXPECT_FALSE(titles.contains(QStringLiteral("好物1")));
    // A set as large as the list means no title repeats; on failure the titles are printed.
    EXPECT_EQ(QSet<QString>(titles.cbegin(), titles.cend()).size(), titles.size())
        << titles.join(u' ').toStdString();
}

TEST_F(MyLikeViewControllerTest, EachAnswerToTheDeleteEndsAsTheUserSees)
{
    // One row of the table: which alert button is tapped, the delete reply, whether a delete and a
    // page reload are sent, the progress HUD kind expected without a reload, and the HUD message
    // text.
    struct Case
    {
        const char* name;
        QString button;
        Reply reply;
        bool sent;
        bool reloaded;
        Hud::Kind progress;
        QString message;
    };
    // keep (我再看看) sends nothing; confirm with success reloads; a refusal with success 0 shows the
    // server's msg; a 502 shows an error progress HUD. The keep case's reply is never used, since
    // no delete is sent.
    const Case cases[] = {
        {"keep", QStringLiteral("我再看看"), {}, false, false, Hud::Kind::None, {}},
        {"confirm",
         kConfirm,
         Reply::json(R"({"success":1,"msg":"已取消收藏"})"),
         true,
         true,
         Hud::Kind::None,
         {}},
        {"refusal", kConfirm, Reply::json(R"({"success":0,"msg":"商品不存在"})"), true, false,
         Hud::Kind::None, QStringLiteral("商品不存在")},
        {"transport failure",
         kConfirm,
         Reply::with("text/plain", "down", 502),
         true,
         false,
         Hud::Kind::Error,
         {}},
    };
    store(1, 3);
    open();
    ASSERT_TRUE(answerNextPage());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case scripts its own delete answer before the tap.
        server.setReply(kDelete, c.reply);
        const qsizetype deletesBefore = deletes().size();
        const int pagesBefore = listRequests();
        // The favourites never change here, and every reload serves the same three, so the second
        // row is good "2" in each case.
        ASSERT_TRUE(tap(deleteButtons().value(1)));
        ASSERT_EQ(Alert::visibleAlerts().size(), 1);
        const Alert* alert = Alert::visibleAlerts().first();
        EXPECT_EQ(alert->message(), QStringLiteral("该商品将从您的喜欢列表中删除，是否确认？"));
        EXPECT_EQ(alert->buttonTitles(), (QStringList{QStringLiteral("我再看看"), kConfirm}));
        ASSERT_TRUE(Alert::visibleAlerts().first()->tapButton(c.button));
        // A reload is held until answered below; anything else is over once no reply is on its way.
        if (c.reloaded)
            ASSERT_TRUE(waitFor([&] { return listRequests() > pagesBefore; }));
        else
            waitFor([] { return HttpClient::sharedManager().findChildren<QNetworkReply*>().isEmpty(); });

        // Exactly one delete for a sent case and none for keep.
        ASSERT_EQ(deletes().size() - deletesBefore, c.sent ? 1 : 0);
        if (c.sent) {
            const ScriptedServer::Request sent = deletes().last();
            EXPECT_EQ(sent.field(QStringLiteral("goodsid")), QStringLiteral("2"));
            EXPECT_EQ(sent.field(QStringLiteral("token")), QStringLiteral("tok-1"));
            // Only the presence of sign is checked, not its value.
            EXPECT_TRUE(sent.hasField(QStringLiteral("sign")));
        }
        EXPECT_EQ(listRequests() > pagesBefore, c.reloaded);
        if (c.reloaded) {
            // After a delete the list restarts from page 1.
            EXPECT_EQ(server.requests().last().field(QStringLiteral("p")), QStringLiteral("1"));
            // Answers the reload with the same three favourites, so three rows remain below.
            ASSERT_TRUE(answerNextPage());
        } else {
            // The progress kind is checked only without a reload, since the reload's answer could
            // change the HUD.
            EXPECT_EQ(Hud::progress().kind(), c.progress);
        }
        EXPECT_EQ(Hud::message().text(), c.message);
        EXPECT_EQ(rowTitles().size(), 3);
        // Both HUDs are dismissed so the next case starts with none shown.
        Hud::progress().dismiss();
        Hud::message().dismiss();
    }
}

TEST_F(MyLikeViewControllerTest, DeletingTheOnlyFavouriteLeavesNoRowsAndSaysHowToAddOne)
{
    store(7, 1);
    open();
    ASSERT_TRUE(answerNextPage());
    ASSERT_EQ(rowTitles(), QStringList{QStringLiteral("好物7")});
    ASSERT_TRUE(tap(deleteButtons().value(0)));
    ASSERT_TRUE(Alert::visibleAlerts().first()->tapButton(kConfirm));
    ASSERT_TRUE(waitFor([&] { return deletes().size() == 1; }));
    // The service holds nothing after the delete, so the reload comes back empty.
    favourites.clear();
    ASSERT_TRUE(answerNextPage());
    EXPECT_TRUE(rowTitles().isEmpty());
    // An empty list is answered by an Info progress HUD that tells the user how to add a
    // favourite.
    EXPECT_EQ(Hud::progress().kind(), Hud::Kind::Info);
    EXPECT_EQ(Hud::progress().text(), QStringLiteral("请先添加您喜欢的商品"));
}
