/*
 * Tests the invitation screen, which on opening asks the scripted server for the figures, the
 * picture, the top-three ranking, a page of friends' orders and the share text, then fills a
 * header and a paged table of those orders. SetUp scripts replies for every request except the
 * friends page, which each test scripts before open() pushes the screen. SetUp also seeds the
 * cached nickname and promotion id in user defaults. Replies land asynchronously, so checks poll
 * with waitFor, and headerText strips markup so rich-text labels compare as plain text. The last
 * test drives the friends cell on its own, with no screen.
 */
#include "earnings/InviteViewController.h"

#include "account/AccountScenes.h"
#include "earnings/FxScreenTest.h"
#include "earnings/InvitFriendsCell.h"
#include "kit/PagedList.h"
#include "kit/secondViewController.h"
#include "platform/foundation/UserDefaults.h"
#include "platform/sdk/SharePanel.h"
#include "platform/sdk/ShareSdk.h"
#include "platform/ui/Hud.h"
#include "platform/ui/RefreshFooter.h"
#include "platform/ui/TableView.h"
#include "platform/ui/TableViewCell.h"

#include <QLabel>
#include <QRegularExpression>

namespace {
// requestsOf and setReply match a request only when its request string equals one of these
// exactly.
const QString kFigures = QStringLiteral("act=api&ctrl=getmyself");
const QString kPicture = QStringLiteral("act=api&ctrl=getpic");
const QString kTop = QStringLiteral("act=api&ctrl=getExtendtopthree");
const QString kFriends = QStringLiteral("act=api&ctrl=getFirendOrder");
const QString kShareInfo = QStringLiteral("act=api&ctrl=getShareInfo");
const QString kProfile = QStringLiteral("act=api&ctrl=getUserInfo");

UserDefaults& defaults()
{
    return UserDefaults::standardUserDefaults();
}

// Unlike FxScreenTest::envelope, which sends the text "1", this marks success with the JSON number
// 1 and an empty message.
QByteArray numberOne(const QJsonValue& data)
{
    return QJsonDocument(QJsonObject{{QStringLiteral("success"), 1},
                                     {QStringLiteral("data"), data},
                                     {QStringLiteral("msg"), QStringLiteral("")}})
        .toJson(QJsonDocument::Compact);
}

// Builds count orders numbered first through first+count-1, each with commission 3, so a row shows
// "3.00 已到账". The time uses only the last digit of n: n = 12 gives "12-02".
QJsonArray orders(int count, int first = 1)
{
    QJsonArray list;
    for (int n = first; n < first + count; ++n)
        list.append(QJsonObject{{QStringLiteral("id"), QString::number(n)},
                                {QStringLiteral("uid"), QStringLiteral("2")},
                                {QStringLiteral("nickname"), QStringLiteral("好友%1").arg(n)},
                                {QStringLiteral("fcommission"), 3},
                                {QStringLiteral("orderStatus"), QStringLiteral("已到账")},
                                {QStringLiteral("lv"), QStringLiteral("一级")},
                                {QStringLiteral("time"), QStringLiteral("12-0%1").arg(n % 10)}});
    return list;
}

// The award and count are sent as texts; the header shows each followed by its unit, so "12.5"
// becomes "12.5元" and "2" becomes "2人".
QJsonObject figures(const QString& award, const QString& count)
{
    return {{QStringLiteral("returnintegral"), award}, {QStringLiteral("count"), count}};
}
} // namespace

class InviteViewControllerTest : public FxScreenTest
{
protected:
    void SetUp() override
    {
        FxScreenTest::SetUp();
        // The friends page is deliberately left unscripted here, so each test decides how many
        // rows the first page brings.
        server.setReply(kFigures,
                        Reply::json(numberOne(figures(QStringLiteral("12.5"), QStringLiteral("2")))));
        server.setReply(
            kPicture, Reply::json(numberOne(QJsonObject{
                          {QStringLiteral("img"), QJsonArray{QStringLiteral("http://127.0.0.1:1/i.png")}}})));
        server.setReply(kTop, Reply::json(numberOne(
                                  QJsonArray{QJsonObject{{QStringLiteral("nickname"), QStringLiteral("榜首")},
                                                         {QStringLiteral("returnf"), 30}}})));
        server.setReply(kShareInfo,
                        Reply::json(numberOne(QJsonObject{{QStringLiteral("word"), QStringLiteral("")}})));
        // The cached promotion id "100001" is what the share link ends with in the sharing test.
        defaults().setObject(QStringLiteral("小明"), QStringLiteral("nickname"));
        defaults().setObject(QStringLiteral("100001"), QStringLiteral("tid"));
    }

    InviteViewController* open()
    {
        screen = push(std::make_unique<InviteViewController>());
        return screen;
    }

    // Both conditions are required: the table must be visible and must hold exactly this many
    // friends' orders.
    bool waitForRows(int rows)
    {
        return waitFor(
            [&] { return screen->tableView()->isVisible() && screen->friendsArray().size() == rows; });
    }

    // A label of the header, its markup stripped.
    QString headerText(const QString& name) const
    {
        // Every tag is removed, whatever its contents: "<b>2</b>人" becomes "2人".
        QString text = findLabelText(name);
        text.remove(QRegularExpression(QStringLiteral("<[^>]*>")));
        return text;
    }

    InviteViewController* screen = nullptr;
};

// Of the requests, the figures and friends requests carry the token, the picture request does not,
// and the ranking request is signed. The first friends page is p=1.
TEST_F(InviteViewControllerTest, OpeningAsksForFiguresPictureRankingFriendsAndShareText)
{
    server.setReply(kFriends, Reply::json(numberOne(orders(2))));
    open();
    ASSERT_TRUE(waitForRows(2));
    ASSERT_TRUE(waitForRequests(kShareInfo, 1));
    ASSERT_TRUE(waitFor([&] { return screen->dataArray().size() == 1; }));
    EXPECT_EQ(screen->title(), QStringLiteral("邀请有奖"));
    EXPECT_EQ(requestsOf(kFigures).first().field(QStringLiteral("token")), QStringLiteral("tok-fx"));
    EXPECT_FALSE(requestsOf(kPicture).first().hasField(QStringLiteral("token")));
    EXPECT_TRUE(requestsOf(kTop).first().hasField(QStringLiteral("sign")));
    const ScriptedServer::Request list = requestsOf(kFriends).first();
    EXPECT_EQ(list.field(QStringLiteral("p")), QStringLiteral("1"));
    EXPECT_EQ(list.field(QStringLiteral("token")), QStringLiteral("tok-fx"));
    EXPECT_TRUE(shows(QStringLiteral("3.00 已到账")));
    EXPECT_TRUE(shows(QStringLiteral("好友2")));
    // The status label counts the loaded orders: two orders give "(2条记录)".
    EXPECT_EQ(headerText(QStringLiteral("statusLabel")), QStringLiteral("您当前的奖励状态(2条记录)"));
    // This waits rather than checking at once, because the figures reply can land after the rows.
    ASSERT_TRUE(waitFor([&] { return headerText(QStringLiteral("award")) == QStringLiteral("12.5元"); }));
    EXPECT_EQ(headerText(QStringLiteral("invitNum")), QStringLiteral("2人"));
    // The figures and picture replies are also cached in user defaults under totalAward and
    // InvitImg.
    EXPECT_EQ(defaults().stringForKey(QStringLiteral("totalAward")), QStringLiteral("12.5"));
    EXPECT_EQ(defaults().stringForKey(QStringLiteral("InvitImg")),
              QStringLiteral("http://127.0.0.1:1/i.png"));
}

// Values cached by an earlier account must not show while this account's figures are still on
// their way.
TEST_F(InviteViewControllerTest, TheFiguresAreThisAccountsNeverThoseAnEarlierOneLeftBehind)
{
    defaults().setObject(QStringLiteral("99.99"), QStringLiteral("totalAward"));
    defaults().setObject(QStringLiteral("7"), QStringLiteral("count"));
    // Reply::never holds the figures request until answerHeld releases it, so the header is
    // checked while the figures are still pending.
    server.setReply(kFigures, Reply::never());
    server.setReply(kFriends, Reply::json(numberOne(QJsonArray())));
    open();
    ASSERT_TRUE(waitFor([&] { return screen->tableView()->isVisible(); }));
    // With no orders, the status label shows the no-purchases text instead of a record count.
    EXPECT_EQ(headerText(QStringLiteral("statusLabel")),
              QStringLiteral("您当前的奖励状态(暂时无好友购买商品)"));
    EXPECT_FALSE(headerText(QStringLiteral("award")).contains(QStringLiteral("99.99")));
    EXPECT_FALSE(headerText(QStringLiteral("invitNum")).contains(QStringLiteral("7")));

    // Zero figures still render as "0元" and "0人" rather than leaving the header blank.
    server.answerHeld(kFigures, Reply::json(numberOne(figures(QStringLiteral("0"), QStringLiteral("0")))));
    ASSERT_TRUE(waitFor([&] { return headerText(QStringLiteral("award")) == QStringLiteral("0元"); }));
    EXPECT_EQ(headerText(QStringLiteral("invitNum")), QStringLiteral("0人"));
}

// An empty img array must not overwrite the picture URL cached in user defaults.
TEST_F(InviteViewControllerTest, AnEmptyPictureListKeepsThePictureStoredBefore)
{
    defaults().setObject(QStringLiteral("http://127.0.0.1:1/old.png"), QStringLiteral("InvitImg"));
    server.setReply(kPicture, Reply::json(numberOne(QJsonObject{{QStringLiteral("img"), QJsonArray()}})));
    server.setReply(kFriends, Reply::json(numberOne(orders(1))));
    open();
    ASSERT_TRUE(waitForRows(1));
    ASSERT_TRUE(waitForRequests(kPicture, 1));
    // The condition is never true, so this is a plain 100 ms pause that lets the picture reply be
    // handled; the false result is ignored on purpose.
    waitFor([] { return false; }, 100);
    EXPECT_EQ(defaults().stringForKey(QStringLiteral("InvitImg")),
              QStringLiteral("http://127.0.0.1:1/old.png"));
}

TEST_F(InviteViewControllerTest, ARefusedFriendsPageGoesToTheCommonRefusalAndKeepsTheRows)
{
    // A full first page of 10 orders is what makes the screen offer a footer for the next page.
    server.setReplyWhere(kFriends, QStringLiteral("p"), QStringLiteral("1"),
                         Reply::json(numberOne(orders(10))));
    // Page 2 is refused with success 0 and a session message. The screen must show that message,
    // clear the stored token, keep the 10 rows and stop the footer refreshing.
    server.setReplyWhere(
        kFriends, QStringLiteral("p"), QStringLiteral("2"),
        Reply::json(R"({"success": 0, "msg": "您的账号在其他终端登陆，请重新登陆！", "data": []})"));
    open();
    ASSERT_TRUE(waitForRows(10));
    RefreshFooter* footer = screen->pages()->footer();
    ASSERT_NE(footer, nullptr);
    footer->beginRefreshing();
    ASSERT_TRUE(waitFor(
        [] { return Hud::message().text() == QStringLiteral("您的账号在其他终端登陆，请重新登陆！"); }));
    EXPECT_EQ(LoginToken::read(), QString());
    EXPECT_EQ(screen->friendsArray().size(), 10);
    EXPECT_FALSE(footer->isRefreshing());
}

// After a failed page 2, the next pull asks for page 2 again, not page 3. A page shorter than 10
// then removes the footer.
TEST_F(InviteViewControllerTest, PagesOfTenOfferMoreAndAFailedPageIsAskedForAgain)
{
    server.setReplyWhere(kFriends, QStringLiteral("p"), QStringLiteral("1"),
                         Reply::json(numberOne(orders(10))));
    // A 500 status with a non-JSON body stands for a transport failure.
    server.setReplyWhere(kFriends, QStringLiteral("p"), QStringLiteral("2"), Reply::json("oops", 500));
    open();
    ASSERT_TRUE(waitForRows(10));
    RefreshFooter* footer = screen->pages()->footer();
    ASSERT_NE(footer, nullptr);
    footer->beginRefreshing();
    ASSERT_TRUE(waitForRequests(kFriends, 2));
    ASSERT_TRUE(waitFor([&] { return !footer->isRefreshing(); }));

    server.setReplyWhere(kFriends, QStringLiteral("p"), QStringLiteral("2"),
                         Reply::json(numberOne(orders(9, 11))));
    footer->beginRefreshing();
    ASSERT_TRUE(waitForRequests(kFriends, 3));
    EXPECT_EQ(requestsOf(kFriends).at(2).field(QStringLiteral("p")), QStringLiteral("2"));
    ASSERT_TRUE(waitForRows(19));
    EXPECT_EQ(screen->pages()->footer(), nullptr);
    EXPECT_EQ(headerText(QStringLiteral("statusLabel")), QStringLiteral("您当前的奖励状态(19条记录)"));
}

// A reply of thousands of friends' orders costs what a screenful costs: rows exist only for the orders
// in view, below the header, and a row scrolled into view shows its own order.
TEST_F(InviteViewControllerTest, ThousandsOfFriendsOrdersHaveRowsOnlyForAScreenful)
{
    server.setReply(kFriends, Reply::json(numberOne(orders(3000))));
    open();
    ASSERT_TRUE(waitForRows(3000));
    processEvents();
    TableView* table = screen->tableView();
    const auto rows = [table] { return table->contentView()->findChildren<InvitFriendsCell*>().size(); };
    // Rows a screen can hold, plus two partly visible ones. For example, a 600-point table with
    // 60-point rows allows 12.
    const int screenful = table->height() / InvitFriendsCell::kHeight + 2;
    EXPECT_LE(rows(), screenful);
    EXPECT_EQ(headerText(QStringLiteral("statusLabel")), QStringLiteral("您当前的奖励状态(3000条记录)"));

    table->scrollToRowAtIndexPath(2999);
    // After the scroll, row 2999 has a live cell, and it shows its own order rather than a reused
    // cell's old text.
    const auto* last = qobject_cast<InvitFriendsCell*>(table->cellForRowAtIndexPath(2999));
    ASSERT_NE(last, nullptr);
    // Text index 1 is the nickname; the cell's texts are level, nickname, reward and time.
    EXPECT_EQ(last->textArray().value(1), QStringLiteral("好友3000"));
    // The cell count staying bounded after scrolling to the end shows that cells are reused, not
    // created per row.
    EXPECT_LE(rows(), screenful);
}

TEST_F(InviteViewControllerTest, InvitingSharesTheInvitationLinkToFourPlatforms)
{
    server.setReply(kFriends, Reply::json(numberOne(orders(1))));
    open();
    ASSERT_TRUE(waitForRows(1));
    ASSERT_TRUE(waitForRequests(kShareInfo, 1));
    Hud::progress().dismiss();
    ASSERT_TRUE(tapButton(QStringLiteral("立即邀请")));
    processEvents();
    ASSERT_EQ(SharePanel::visiblePanels().size(), 1);
    SharePanel* panel = SharePanel::visiblePanels().first();
    // The panel offers exactly these four platforms, in this order.
    EXPECT_EQ(panel->platforms(), (QStringList{QStringLiteral("sina"), QStringLiteral("qzone"),
                                               QStringLiteral("wxsession"), QStringLiteral("wxtimeline")}));
    ASSERT_TRUE(panel->choose(QStringLiteral("sina")));
    processEvents();
    // The share-info reply scripted in SetUp has an empty word, so the default share text is used.
    EXPECT_EQ(ShareSdk::shared().shares().last().text, InviteViewController::defaultShareText());
    // The invitation link ends with the promotion id cached in user defaults.
    EXPECT_TRUE(ShareSdk::shared().shares().last().link.endsWith(QStringLiteral("&tid=100001")));
}

// A new login has no promotion id cached until "我的" refreshes: the tap loads the profile, then shares.
TEST_F(InviteViewControllerTest, WithoutAPromotionIdInvitingLoadsTheProfileFirst)
{
    registerAccountScenes();
    server.setReply(kFriends, Reply::json(numberOne(orders(1))));
    server.setReply(kProfile,
                    Reply::json(numberOne(QJsonObject{{QStringLiteral("nickname"), QStringLiteral("小红")},
                                                      {QStringLiteral("tid"), QStringLiteral("100002")}})));
    // Without a cached tid, tapping invite first requests the profile, with the token, and takes
    // the tid from that reply.
    defaults().removeObjectForKey(QStringLiteral("tid"));
    open();
    ASSERT_TRUE(waitForRows(1));
    ASSERT_TRUE(waitForRequests(kShareInfo, 1));
    Hud::progress().dismiss();
    ASSERT_TRUE(tapButton(QStringLiteral("立即邀请")));
    ASSERT_TRUE(waitFor([] { return SharePanel::visiblePanels().size() == 1; }));
    // Exactly one profile request is made before the panel opens.
    EXPECT_EQ(requestsOf(kProfile).size(), 1);
    EXPECT_EQ(requestsOf(kProfile).first().field(QStringLiteral("token")), QStringLiteral("tok-fx"));
    // The profile's tid "100002", not any earlier value, ends the link handed to the share SDK.
    EXPECT_TRUE(ShareSdk::shared().weChat().url.endsWith(QStringLiteral("&tid=100002")));
    // Closing the panel leaves no visible panel behind for later tests, which count visible
    // panels.
    SharePanel::visiblePanels().first()->cancel();
}

TEST_F(InviteViewControllerTest, TheRulesOpenInTheInAppBrowser)
{
    server.setReply(kFriends, Reply::json(numberOne(orders(1))));
    open();
    ASSERT_TRUE(waitForRows(1));
    Hud::progress().dismiss();
    ASSERT_TRUE(tapButton(QStringLiteral("查看详情规则>")));
    processEvents();
    // The stack holds the plain first screen, the invitation screen and the in-app browser.
    ASSERT_EQ(nav->viewControllers().size(), 3);
    auto* web = qobject_cast<secondViewController*>(nav->viewControllers().last());
    ASSERT_NE(web, nullptr);
    // The rules page URL is the server's base URL followed by the rules query.
    EXPECT_EQ(web->url(), server.baseUrl() + QStringLiteral("mod=wap&act=other&ctrl=incentiverules"));
}

// Setting a default model replaces every text of the earlier model.
TEST(InvitFriendsCell, ShowsTheRewardWithTwoDecimalsAndOnlyTheLastOrdersTexts)
{
    QWidget parent;
    InvitFriendsCell cell(&parent);
    MyInvitModel first;
    first.lv = QStringLiteral("一级");
    first.nickname = QStringLiteral("小红");
    first.fcommission = 3;
    first.orderStatus = QStringLiteral("未到账");
    first.time = QStringLiteral("12-01");
    cell.setModel(first);
    EXPECT_EQ(cell.textArray(), (QStringList{QStringLiteral("一级"), QStringLiteral("小红"),
                                             QStringLiteral("3.00 未到账"), QStringLiteral("12-01")}));
    cell.setModel(MyInvitModel{});
    QStringList shown;
    for (const QLabel* label : cell.findChildren<QLabel*>())
        shown << label->text();
    // Commission 0 with an empty status gives "0.00 ", and the trailing space is kept.
    EXPECT_EQ(shown, (QStringList{QString(), QString(), QStringLiteral("0.00 "), QString()}));
}
