/*
 * Tests the message centre, its per-kind notification list, the message detail page and the
 * contact screen. Each screen becomes the root of a new navigation stack. A stored token and a
 * ScriptedServer that answers the message request by its "type" field let the two kinds get
 * different replies. show waits until the expected number of requests has arrived and the shared
 * HttpClient has no QNetworkReply left, so checks run on finished screens. TearDown waits the same
 * way before the server goes away.
 */
#include "account/ContactWeViewController.h"
#include "account/DetailMsgCell.h"
#include "account/MessageCell.h"
#include "account/MsgCenterViewController.h"
#include "account/MsgDetailViewController.h"
#include "account/MsgRequest.h"
#include "account/NotificationViewController.h"
#include "platform/foundation/Configuration.h"
#include "platform/net/HttpClient.h"
#include "platform/ui/Hud.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/OneLineLabel.h"
#include "platform/ui/TableView.h"
#include "service/LoginToken.h"
#include "service/Times.h"
#include "support/ScriptedServer.h"
#include "support/UiTest.h"

#include <QLabel>
#include <QNetworkReply>
#include <QPlainTextEdit>
#include <QTextDocument>

namespace {
using Reply = ScriptedServer::Reply;

// Two messages, newest first; the centre row shows the first one's text and time.
const QByteArray kMyMessages = R"({"success":1,"msg":"","data":[
    {"id":"31","title":"返利到账","msg":"订单 8812 的返利 3.20 元已到账","type":"1","time":"2026-12-01 10:20"},
    {"id":"30","title":"订单已记录","msg":"订单 8812 已记录","type":"1","time":"2026-11-30 09:00"}]})";
const QByteArray kNoMessages = R"({"success":1,"msg":"","data":[]})";

// A label shows its text as typed when it is plain text, or would be read as such.
bool showsPlainText(const QLabel* label)
{
    return label->textFormat() == Qt::PlainText ||
           (label->textFormat() == Qt::AutoText && !Qt::mightBeRichText(label->text()));
}
} // namespace

// The message screens on a navigation stack, answered by a scripted service per kind.
class MessageCentreTest : public UiTest
{
protected:
    void SetUp() override
    {
        UiTest::SetUp();
        Configuration::shared().set(QStringLiteral("baseUrl"), server.baseUrl());
        // Stored before any screen is built, so every request carries and signs with this token.
        LoginToken::store(QStringLiteral("tok-msg"));
    }

    void TearDown() override
    {
        // Lets replies that are still in flight finish before the scripted server is destroyed.
        waitFor([] { return HttpClient::sharedManager().findChildren<QNetworkReply*>().isEmpty(); });
        UiTest::TearDown();
    }

    void reply(int type, const QByteArray& body)
    {
        // Matches on the request string plus a type field equal to the number, so each kind gets
        // its own body.
        server.setReplyWhere(MsgRequest::kRequest, QStringLiteral("type"), QString::number(type),
                             Reply::json(body));
    }

    // The screen as the root of a stack, once its requests are answered.
    template <typename Screen> Screen* show(std::unique_ptr<Screen> screen, int requests)
    {
        Screen* shown = screen.get();
        const int expected = server.requestCount() + requests;
        nav = setRoot(std::make_unique<NavigationController>(std::move(screen)));
        processEvents();
        EXPECT_TRUE(waitFor([&] { return server.requestCount() == expected; }));
        waitFor([] { return HttpClient::sharedManager().findChildren<QNetworkReply*>().isEmpty(); });
        processEvents();
        return shown;
    }

    // The centre sends two requests, one per kind; a list sends one.
    MsgCenterViewController* showCentre() { return show(std::make_unique<MsgCenterViewController>(), 2); }

    NotificationViewController* showList(int type)
    {
        auto list = std::make_unique<NotificationViewController>();
        // The type is set before showing, because the list requests its kind when it appears.
        list->setType(type);
        return show(std::move(list), 1);
    }

    ScriptedServer server;
    NavigationController* nav = nullptr;
};

TEST_F(MessageCentreTest, AsksForBothKindsSignedWithTheToken)
{
    reply(MsgRequest::kMyMsg, kNoMessages);
    reply(MsgRequest::kSysMsg, kNoMessages);
    showCentre();

    ASSERT_EQ(server.requestCount(), 2);
    for (int i = 0; i < 2; ++i) {
        const ScriptedServer::Request& request = server.requests().at(i);
        SCOPED_TRACE(i);
        EXPECT_EQ(request.requestString, MsgRequest::kRequest);
        EXPECT_EQ(request.field(QStringLiteral("token")), QStringLiteral("tok-msg"));
        const QString time = request.field(QStringLiteral("time"));
        // The signature is over "time", "token" and "type", each joined to its value, in that
        // order.
        EXPECT_EQ(request.field(QStringLiteral("sign")),
                  Times::GetSignString({QStringLiteral("time") + time, QStringLiteral("tokentok-msg"),
                                        QStringLiteral("type") + request.field(QStringLiteral("type"))}));
    }
    // The first kind requested is type 1, then type 2.
    EXPECT_EQ(server.requests().at(0).field(QStringLiteral("type")), QStringLiteral("1"));
    EXPECT_EQ(server.requests().at(1).field(QStringLiteral("type")), QStringLiteral("2"));
}

TEST_F(MessageCentreTest, EachKindsRowShowsItsLatestMessageAndTimeOrItsFallback)
{
    struct Case
    {
        const char* name;
        QByteArray my;
        QByteArray sys;
        QString sysLine, sysDate, myLine, myDate;
    };
    const QByteArray oneNotice = R"({"success":1,"data":[
        {"id":"9","title":"双十二","msg":"双十二返利翻倍","type":"2","time":"2026-12-10 08:00"}]})";
    // A kind with no messages keeps its fallback text and hides its date; the service row is fixed
    // either way.
    for (const Case& c :
         {Case{"messages only", kMyMessages, kNoMessages, QStringLiteral("系统消息"), QString(),
               QStringLiteral("订单 8812 的返利 3.20 元已到账"), QStringLiteral("2026-12-01 10:20")},
          Case{"both kinds", kMyMessages, oneNotice, QStringLiteral("双十二返利翻倍"),
               QStringLiteral("2026-12-10 08:00"), QStringLiteral("订单 8812 的返利 3.20 元已到账"),
               QStringLiteral("2026-12-01 10:20")},
          Case{"no data at all", R"({"success":1})", R"({"success":1,"data":null})",
               QStringLiteral("系统消息"), QString(), QStringLiteral("我的消息"), QString()}}) {
        SCOPED_TRACE(c.name);
        reply(MsgRequest::kMyMsg, c.my);
        reply(MsgRequest::kSysMsg, c.sys);
        MsgCenterViewController* shown = showCentre();

        MessageCell* sys = shown->cellAt(MsgCenterViewController::kSysMsgRow);
        MessageCell* my = shown->cellAt(MsgCenterViewController::kMyMsgRow);
        MessageCell* service = shown->cellAt(MsgCenterViewController::kServiceRow);
        EXPECT_EQ(sys->title()->text(), QStringLiteral("系统通知"));
        EXPECT_EQ(sys->messageLbl()->text(), c.sysLine);
        EXPECT_EQ(sys->date()->isVisible() ? sys->date()->text() : QString(), c.sysDate);
        EXPECT_EQ(my->title()->text(), QStringLiteral("我的消息"));
        EXPECT_EQ(my->messageLbl()->text(), c.myLine);
        EXPECT_EQ(my->date()->isVisible() ? my->date()->text() : QString(), c.myDate);
        EXPECT_EQ(service->title()->text(), QStringLiteral("客服中心"));
        EXPECT_EQ(service->messageLbl()->text(), QStringLiteral("有任何问题点我为您服务哦~"));
        EXPECT_FALSE(service->date()->isVisible());
        EXPECT_FALSE(Hud::progress().isVisible());
    }
}

TEST_F(MessageCentreTest, ASuccessWithoutDataDismissesTheHud)
{
    reply(MsgRequest::kMyMsg, R"({"success":1,"msg":""})");
    reply(MsgRequest::kSysMsg, R"({"success":1})");
    showCentre();

    // A success without a data field must still end the loading state.
    EXPECT_FALSE(Hud::progress().isVisible())
        << "the HUD still says " << Hud::progress().text().toStdString();
}

TEST_F(MessageCentreTest, ARefusalShowsTheServicesMessageAndKeepsTheFallbacks)
{
    reply(MsgRequest::kMyMsg, R"({"success":0,"msg":"消息服务维护中"})");
    reply(MsgRequest::kSysMsg, R"({"success":0,"msg":"消息服务维护中"})");
    MsgCenterViewController* centre = showCentre();

    // Both kinds refuse with the same text, which is what the message HUD shows.
    EXPECT_EQ(Hud::message().text(), QStringLiteral("消息服务维护中"));
    EXPECT_FALSE(Hud::progress().isVisible());
    EXPECT_EQ(centre->cellAt(MsgCenterViewController::kMyMsgRow)->messageLbl()->text(),
              QStringLiteral("我的消息"));
}

TEST_F(MessageCentreTest, TitlesAndTextsShowAsPlainTextNeverAsHtml)
{
    // Markup sits in every field, including the time, so each label must show it literally.
    const QByteArray html = R"({"success":1,"data":[{"id":"1","title":"<b>粗体</b>标题",
        "msg":"<img src=\"http://127.0.0.1:9/x.png\"><a href=\"x\">点我</a>","type":"1","time":"<i>今天</i>"}]})";
    reply(MsgRequest::kMyMsg, html);
    reply(MsgRequest::kSysMsg, html);
    MsgCenterViewController* centre = showCentre();
    MessageCell* row = centre->cellAt(MsgCenterViewController::kMyMsgRow);
    for (const QLabel* label :
         {static_cast<const QLabel*>(row->messageLbl()), static_cast<const QLabel*>(row->date())}) {
        SCOPED_TRACE(label->objectName().toStdString());
        EXPECT_TRUE(showsPlainText(label));
    }

    // Selection is called directly rather than by tap, so this checks the handler without relying
    // on row geometry.
    centre->tableViewDidSelectRowAtIndexPath(centre->xy_TableView(), MsgCenterViewController::kMyMsgRow);
    processEvents();
    auto* list = qobject_cast<NotificationViewController*>(nav->topViewController());
    ASSERT_NE(list, nullptr);
    ASSERT_TRUE(waitFor([&] { return list->cellAt(0) != nullptr; }));
    DetailMsgCell* card = list->cellAt(0);
    for (const QLabel* label : {card->time(), card->msgTitle(), card->msgContent()}) {
        SCOPED_TRACE(label->objectName().toStdString());
        EXPECT_TRUE(showsPlainText(label));
    }

    list->tableViewDidSelectRowAtIndexPath(list->xy_TableView(), 0);
    processEvents();
    auto* page = qobject_cast<MsgDetailViewController*>(nav->topViewController());
    ASSERT_NE(page, nullptr);
    // The detail page's plain text is exactly the raw message, markup included.
    EXPECT_EQ(page->msgContent()->toPlainText(),
              QStringLiteral("<img src=\"http://127.0.0.1:9/x.png\"><a href=\"x\">点我</a>"));
}

TEST_F(MessageCentreTest, EachRowOpensItsScreenAboveAHiddenTabBar)
{
    reply(MsgRequest::kMyMsg, kNoMessages);
    reply(MsgRequest::kSysMsg, kNoMessages);
    struct Case
    {
        int row;
        const char* screen;
        QString title;
        int type;
    };
    // The service row opens the contact screen; its type 0 is never checked, since only lists have
    // one.
    for (const Case& c : {Case{MsgCenterViewController::kSysMsgRow, "NotificationViewController",
                               QStringLiteral("系统通知"), MsgRequest::kSysMsg},
                          Case{MsgCenterViewController::kMyMsgRow, "NotificationViewController",
                               QStringLiteral("我的消息"), MsgRequest::kMyMsg},
                          Case{MsgCenterViewController::kServiceRow, "ContactWeViewController",
                               QStringLiteral("联系客服"), 0}}) {
        SCOPED_TRACE(c.row);
        MsgCenterViewController* centre = showCentre();
        ASSERT_TRUE(tap(centre->cellAt(c.row)));
        processEvents();
        ViewController* top = nav->topViewController();
        ASSERT_NE(top, centre);
        EXPECT_STREQ(top->metaObject()->className(), c.screen);
        EXPECT_EQ(top->title(), c.title);
        EXPECT_TRUE(top->hidesBottomBarWhenPushed());
        if (auto* list = qobject_cast<NotificationViewController*>(top)) {
            EXPECT_EQ(list->type(), c.type);
        }
        // Pending replies are drained before the count is taken, so any request caused by popping
        // is the only thing that could change it.
        waitFor([] { return HttpClient::sharedManager().findChildren<QNetworkReply*>().isEmpty(); });
        const int before = server.requestCount();
        nav->popViewController(false);
        processEvents();
        EXPECT_EQ(server.requestCount(), before) << "coming back does not ask again";
    }
}

TEST_F(MessageCentreTest, AListShowsOneCardPerMessageInTheServicesOrderAndOpensEach)
{
    reply(MsgRequest::kMyMsg, kMyMessages);
    NotificationViewController* list = showList(MsgRequest::kMyMsg);

    EXPECT_EQ(list->title(), QStringLiteral("我的消息"));
    EXPECT_FALSE(Hud::progress().isVisible());
    // The list keeps the service's order and length.
    ASSERT_EQ(list->dataArray().size(), 2);
    const QStringList titles{QStringLiteral("返利到账"), QStringLiteral("订单已记录")};
    // The list shows each time between em dashes, unlike the centre row.
    const QStringList times{QStringLiteral("— 2026-12-01 10:20 —"), QStringLiteral("— 2026-11-30 09:00 —")};
    for (int row = 0; row < 2; ++row) {
        SCOPED_TRACE(row);
        ASSERT_NE(list->cellAt(row), nullptr);
        EXPECT_EQ(list->cellAt(row)->msgTitle()->text(), titles.at(row));
        EXPECT_EQ(list->cellAt(row)->time()->text(), times.at(row));
    }
    EXPECT_EQ(list->cellAt(1)->msgContent()->text(), QStringLiteral("订单 8812 已记录"));
    // Each card adds 10 to its own height, so two cards give 2 · (10 + kHeight).
    EXPECT_EQ(list->xy_TableView()->rowsHeight(), 2 * (10 + DetailMsgCell::kHeight));

    ASSERT_TRUE(tap(list->cellAt(1)));
    processEvents();
    auto* page = qobject_cast<MsgDetailViewController*>(nav->topViewController());
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->title(), QStringLiteral("订单已记录"));
    // The page takes the id, title, type and content from the tapped card, and sends no request of
    // its own.
    EXPECT_EQ(page->msgId(), QStringLiteral("30"));
    EXPECT_EQ(page->type(), MsgRequest::kMyMsg);
    EXPECT_TRUE(page->hidesBottomBarWhenPushed());
    EXPECT_EQ(page->msgContent()->toPlainText(), QStringLiteral("订单 8812 已记录"));
    EXPECT_EQ(server.requestCount(), 1) << "the page asks for nothing";
}

TEST_F(MessageCentreTest, AnEmptyListSaysSoAndARefusedOneBuildsNoTable)
{
    struct Case
    {
        const char* name;
        QByteArray body;
        bool table;
        Hud::Kind hud;
        QString text;
    };
    for (const Case& c :
         {Case{"empty", kNoMessages, true, Hud::Kind::Info, NotificationViewController::kEmptyText},
          Case{"no data", R"({"success":1})", true, Hud::Kind::Info, NotificationViewController::kEmptyText},
          Case{"refused", R"({"success":"1","msg":"请先登录"})", false, Hud::Kind::None, {}}}) {
        SCOPED_TRACE(c.name);
        reply(MsgRequest::kSysMsg, c.body);
        NotificationViewController* list = showList(MsgRequest::kSysMsg);
        EXPECT_EQ(list->title(), QStringLiteral("系统通知"));
        EXPECT_EQ(list->xy_TableView() != nullptr, c.table);
        EXPECT_EQ(Hud::progress().kind(), c.hud);
        EXPECT_EQ(Hud::progress().text(), c.text);
        EXPECT_EQ(list->cellAt(0), nullptr);
    }
}
