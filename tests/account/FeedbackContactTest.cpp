/*
 * Covers two settings sub-screens. FeedbackTest pushes FeedBackViewController above a plain
 * ViewController and submits text through its confirm button to a ScriptedServer. It checks the
 * drawn border, which text is held back, the signed request, refusals and the
 * one-request-at-a-time guard. ContactTest stores a service page and phone number in UserDefaults,
 * then taps the contact screen's rows and answers its call confirmation. Trade-page display is
 * redirected into tradePages and tel: URLs into a DesktopCalls handler, so results are read from
 * these captures rather than from the desktop or the SDK.
 */
#include "account/ContactCell.h"
#include "account/ContactWeViewController.h"
#include "account/FeedBackViewController.h"
#include "kit/MyWebViewController.h"
#include "platform/foundation/Configuration.h"
#include "platform/foundation/UserDefaults.h"
#include "platform/net/HttpClient.h"
#include "platform/ui/Alert.h"
#include "platform/ui/Button.h"
#include "platform/ui/Hud.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/TextHud.h"
#include "platform/ui/Window.h"
#include "service/LoginToken.h"
#include "service/ServerSettings.h"
#include "service/Times.h"
#include "support/ScriptedServer.h"
#include "support/UiTest.h"

#include <QDesktopServices>
#include <QImage>
#include <QLabel>
#include <QNetworkReply>
#include <QPlainTextEdit>
#include <QUrl>

namespace {
using Reply = ScriptedServer::Reply;

bool noReplyPending()
{
    // Treats every QNetworkReply child of the shared HttpClient manager as still pending; an empty
    // list means nothing is in flight.
    return HttpClient::sharedManager().findChildren<QNetworkReply*>().isEmpty();
}

QStringList textHudTexts()
{
    // Texts of the text huds visible at the moment of the call.
    QStringList texts;
    for (const TextHud* hud : TextHud::visibleHuds())
        texts << hud->text();
    return texts;
}
} // namespace

// The feedback screen pushed above a screen standing for the settings.
class FeedbackTest : public UiTest
{
protected:
    void SetUp() override
    {
        UiTest::SetUp();
        Configuration::shared().set(QStringLiteral("baseUrl"), server.baseUrl());
        // A plain root screen, so a departing feedback screen leaves the stack at size 1.
        nav = setRoot(std::make_unique<NavigationController>(std::make_unique<ViewController>()));
        auto screen = std::make_unique<FeedBackViewController>();
        feedback = screen.get();
        nav->pushViewController(std::move(screen), false);
        processEvents();
    }

    void TearDown() override
    {
        // Waits for in-flight replies to finish before the fixture and its server are torn down;
        // the result is ignored.
        waitFor(noReplyPending);
        UiTest::TearDown();
    }

    void send(const QString& text)
    {
        // The text is set straight into the box, then the confirm button is tapped.
        feedback->feedbackTV()->setPlainText(text);
        ASSERT_TRUE(tap(feedback->confirmBtn()));
        processEvents();
    }

    ScriptedServer server;
    NavigationController* nav = nullptr;
    FeedBackViewController* feedback = nullptr;
};

// The text box's border is rounded at all four corners: no straight line runs past a corner's curve
// into the white around it.
TEST_F(FeedbackTest, TheTextBoxIsRoundedAtEveryCorner)
{
    QPlainTextEdit* box = feedback->feedbackTV();
    // A grab of the whole window, so pixels around the box can be compared with the box's border.
    const QImage drawn = window().grab().toImage();
    // The box's frame in window coordinates, matching the grabbed image.
    const QRect frame(box->mapTo(&window(), QPoint()), box->size());
    struct Corner
    {
        const char* name;
        QPoint corner;
        QPoint along; // one step from the corner along its top or bottom edge
    };
    const Corner corners[] = {
        {"top left", frame.topLeft(), QPoint(1, 0)},
        {"top right", frame.topRight(), QPoint(-1, 0)},
        {"bottom left", frame.bottomLeft(), QPoint(1, 0)},
        {"bottom right", frame.bottomRight(), QPoint(-1, 0)},
    };
    // The reference colour, sampled 5 points above the middle of the box's top edge.
    const QRgb around = drawn.pixel(frame.center().x(), frame.top() - 5);
    for (const Corner& c : corners) {
        SCOPED_TRACE(c.name);
        // 40 points along the edge from the corner, the straight border is drawn, so the pixel
        // differs from the surroundings.
        EXPECT_NE(drawn.pixel(c.corner + 40 * c.along), around) << "the straight border is drawn";
        // Both lie outside an 8-point curve.
        EXPECT_EQ(drawn.pixel(c.corner), around);
        EXPECT_EQ(drawn.pixel(c.corner + c.along), around);
    }
}

TEST_F(FeedbackTest, OnlyTheExactlyEmptyTextIsHeldBack)
{
    // A refusal keeps the screen up, so both cases run on the same screen.
    server.setReply(FeedBackViewController::kRequest, Reply::json(R"({"success":0,"msg":"太短了"})"));
    struct Case
    {
        QString text;
        bool sent;
    };
    // A null string is held back, while whitespace alone is sent.
    for (const Case& c : {Case{QString(), false}, Case{QStringLiteral(" \n\t"), true}}) {
        SCOPED_TRACE(c.text.toStdString());
        const int before = server.requestCount();
        send(c.text);
        // A longer wait where a request is expected, a short one where none should arrive.
        waitFor([&] { return server.requestCount() > before; }, c.sent ? 5000 : 200);
        waitFor(noReplyPending);
        EXPECT_EQ(server.requestCount(), before + (c.sent ? 1 : 0));
        // The empty hint shows only when the text was held back.
        EXPECT_EQ(textHudTexts().contains(FeedBackViewController::kEmptyHint), !c.sent);
        // Lets the hint disappear before the next case.
        advance(2000);
    }
}

TEST_F(FeedbackTest, SendsTheTextWithTheTokenSignedThenLeavesWithThanks)
{
    LoginToken::store(QStringLiteral("tok-fb"));
    server.setReply(FeedBackViewController::kRequest, Reply::json(R"({"success":1,"msg":"","data":null})"));
    send(QStringLiteral("希望多一些京东商品 & 更多优惠"));
    // Success pops the feedback screen, leaving only the root.
    ASSERT_TRUE(waitFor([&] { return nav->viewControllers().size() == 1; }));
    advance(1000);

    ASSERT_EQ(server.requestCount(), 1);
    const ScriptedServer::Request& request = server.requests().first();
    EXPECT_EQ(request.field(QStringLiteral("content")), QStringLiteral("希望多一些京东商品 & 更多优惠"));
    EXPECT_EQ(request.field(QStringLiteral("token")), QStringLiteral("tok-fb"));
    const QString time = request.field(QStringLiteral("time"));
    // The signature pieces are time, content and token, each written as key followed by value.
    EXPECT_EQ(request.field(QStringLiteral("sign")),
              Times::GetSignString({QStringLiteral("time") + time,
                                    QStringLiteral("content希望多一些京东商品 & 更多优惠"),
                                    QStringLiteral("tokentok-fb")}));
    EXPECT_EQ(Hud::progress().kind(), Hud::Kind::Success);
    EXPECT_EQ(Hud::progress().text(), FeedBackViewController::kThanks);
}

TEST_F(FeedbackTest, ARefusalKeepsTheScreenAndItsTextAndShowsWhy)
{
    // "success" given as the string "1" is handled as a refusal, and its message shows.
    server.setReply(FeedBackViewController::kRequest, Reply::json(R"({"success":"1","msg":"提交过于频繁"})"));
    send(QStringLiteral("好用"));
    ASSERT_TRUE(waitFor([&] { return Hud::message().isVisible(); }));

    EXPECT_EQ(Hud::message().text(), QStringLiteral("提交过于频繁"));
    EXPECT_FALSE(Hud::progress().isVisible());
    EXPECT_EQ(nav->topViewController(), feedback);
    // isConfirm is false again, so another send is allowed.
    EXPECT_FALSE(feedback->isConfirm());
    EXPECT_EQ(feedback->feedbackTV()->toPlainText(), QStringLiteral("好用"));
}

TEST_F(FeedbackTest, NoSecondFeedbackIsSentWhileOneIsUnderWay)
{
    // The feedback reply is never sent unless released.
    server.setReply(FeedBackViewController::kRequest, Reply::never());
    send(QStringLiteral("第一次"));
    ASSERT_TRUE(waitFor([&] { return server.requestCount() == 1; }));
    // Both a second tap and a direct FeedBackMethod() call come while the first is still
    // unanswered; neither may send.
    send(QStringLiteral("第一次"));
    feedback->FeedBackMethod();
    waitFor([&] { return server.requestCount() > 1; }, 300);
    EXPECT_EQ(server.requestCount(), 1);

    // A refusal ends the first request, after which sending works again.
    server.answerHeld(FeedBackViewController::kRequest, Reply::json(R"({"success":0,"msg":"请稍后再试"})"));
    ASSERT_TRUE(waitFor([&] { return Hud::message().isVisible(); }));
    send(QStringLiteral("再试一次"));
    EXPECT_TRUE(waitFor([&] { return server.requestCount() == 2; })) << "a refused one may be sent again";
    // Releases the second held request so that TearDown's wait for pending replies can finish.
    server.answerHeld(FeedBackViewController::kRequest, Reply::json(R"({"success":0,"msg":"请稍后再试"})"));
}

// Takes the addresses the app hands to the desktop for a scheme.
class DesktopCalls : public QObject
{
    Q_OBJECT

public:
    explicit DesktopCalls(const QString& scheme) : scheme_(scheme)
    {
        // Hands QDesktopServices::openUrl calls for this scheme to the open slot of this object,
        // so tel: links are recorded rather than dialled.
        QDesktopServices::setUrlHandler(scheme_, this, "open");
    }
    // Unregistered on destruction, because the handler points at this object.
    ~DesktopCalls() override { QDesktopServices::unsetUrlHandler(scheme_); }

    QList<QUrl> opened;

public Q_SLOTS:
    void open(const QUrl& url) { opened.append(url); }

private:
    QString scheme_;
};

// The contact screen pushed above another, with the settings start-up stored.
class ContactTest : public UiTest
{
protected:
    void SetUp() override
    {
        UiTest::SetUp();
        // Records the address of each trade page the app asks to show, instead of showing it.
        MyWebViewController::setTradeShow(
            [this](ViewController*, const TradePage& page, auto&&...) { tradePages << page.value; });
        // The online row is expected to open this stored address.
        store(ServerSettings::kContactUs, QStringLiteral("http://127.0.0.1:9/?mod=wap&act=other&ctrl=kefu"));
        store(ServerSettings::kContactPhone, QStringLiteral("400-820-6688"));
        nav = setRoot(std::make_unique<NavigationController>(std::make_unique<ViewController>()));
        auto screen = std::make_unique<ContactWeViewController>();
        contact = screen.get();
        nav->pushViewController(std::move(screen), false);
        processEvents();
    }

    void TearDown() override
    {
        MyWebViewController::setTradeShow({});
        UiTest::TearDown();
    }

    static void store(const QString& key, const QString& value)
    {
        // setObject takes the value first, then the key.
        UserDefaults::standardUserDefaults().setObject(value, key);
    }

    // Taps the row and answers the call confirmation, if one shows, with the button.
    void tapRow(int row, const QString& answer = {})
    {
        // Tapping the phone row raises a confirmation alert; the other rows do not need one.
        ASSERT_TRUE(tap(contact->cellAt(row)));
        processEvents();
        const QList<Alert*> alerts = Alert::visibleAlerts();
        // The last visible alert is answered only when an answer is given and an alert actually
        // appeared.
        if (!answer.isEmpty() && !alerts.isEmpty())
            alerts.last()->tapButton(answer);
        processEvents();
    }

    // Built together with the fixture, so tel: URLs are captured from the first tap on and
    // released when the fixture goes.
    DesktopCalls calls{QStringLiteral("tel")};
    // The addresses the trade SDK was asked to show.
    QStringList tradePages;
    NavigationController* nav = nullptr;
    ContactWeViewController* contact = nullptr;
};

TEST_F(ContactTest, ThePhoneRowAndTheConfirmationShowTheNumberStoredNow)
{
    EXPECT_EQ(contact->title(), QStringLiteral("联系客服"));
    EXPECT_EQ(contact->cellAt(0)->textLabel()->text(), QStringLiteral("在线客服"));
    EXPECT_EQ(contact->cellAt(1)->textLabel()->text(), QStringLiteral("联系电话: 400-820-6688"));

    // The stored number is changed, then the screen is covered and uncovered; the row is expected
    // to show the new number without being rebuilt.
    store(ServerSettings::kContactPhone, QStringLiteral("0571-88886666"));
    nav->pushViewController(std::make_unique<ViewController>(), false);
    nav->popViewController(false);
    processEvents();
    EXPECT_EQ(contact->cellAt(1)->textLabel()->text(), QStringLiteral("联系电话: 0571-88886666"));

    tapRow(ContactWeViewController::kPhoneRow);
    ASSERT_EQ(Alert::visibleAlerts().size(), 1);
    Alert* alert = Alert::visibleAlerts().first();
    EXPECT_EQ(alert->title(), QStringLiteral("客服电话"));
    EXPECT_EQ(alert->message(), QStringLiteral("0571-88886666\n工作时间内拨打(周一至周六 8:00-18:00)"));
    // Cancel first, then the call button.
    EXPECT_EQ(alert->buttonTitles(), (QStringList{QStringLiteral("取消"), QStringLiteral("拨出")}));
}

TEST_F(ContactTest, ThePhoneIsCalledOnlyOnceTheUserConfirms)
{
    // Cancelling opens nothing.
    tapRow(ContactWeViewController::kPhoneRow, QStringLiteral("取消"));
    EXPECT_TRUE(calls.opened.isEmpty());

    tapRow(ContactWeViewController::kPhoneRow, QStringLiteral("拨出"));
    // Confirming opens exactly one tel: URL built from the stored number.
    EXPECT_EQ(calls.opened, (QList<QUrl>{QUrl(QStringLiteral("tel:400-820-6688"))}));
}

TEST_F(ContactTest, TheOnlineRowShowsTheStoredServicePageThroughTheTradePage)
{
    tapRow(ContactWeViewController::kOnlineRow);
    ASSERT_TRUE(waitFor([&] { return !tradePages.isEmpty(); }));
    EXPECT_EQ(tradePages, (QStringList{QStringLiteral("http://127.0.0.1:9/?mod=wap&act=other&ctrl=kefu")}));
}

TEST_F(ContactTest, OnlyAWebAddressAndAPhoneNumberAreOpened)
{
    struct Case
    {
        const char* stored;
        bool opens;
    };
    // Only the full https address opens. A javascript: or file: scheme, an empty value, a host
    // with no scheme and a tel: address do not.
    for (const Case& c : {Case{"https://kefu.example.com/chat?id=1", true},
                          Case{"javascript:alert(1)", false}, Case{"file:///etc/passwd", false},
                          Case{"", false}, Case{"kefu.example.com", false}, Case{"tel:10086", false}}) {
        SCOPED_TRACE(c.stored);
        tradePages.clear();
        store(ServerSettings::kContactUs, QString::fromUtf8(c.stored));
        tapRow(ContactWeViewController::kOnlineRow);
        EXPECT_EQ(tradePages.size(), c.opens ? 1 : 0);
        if (!c.opens) {
            // A refused address leaves the contact screen on top.
            EXPECT_EQ(nav->topViewController(), contact) << "no empty web screen is pushed";
        }
        // Returns to the contact screen for the next case.
        nav->popToViewController(contact, false);
        processEvents();
    }
    // Digits, with or without spaces and a leading plus, are called. Extra characters such as ';'
    // or '?', text, an empty value or a web address are not.
    for (const Case& c :
         {Case{"+86 571 8888 6666", true}, Case{"10086", true}, Case{"", false}, Case{"10086;rm -rf", false},
          Case{"10086?body=hi", false}, Case{"客服", false}, Case{"http://127.0.0.1:9/", false}}) {
        SCOPED_TRACE(c.stored);
        calls.opened.clear();
        store(ServerSettings::kContactPhone, QString::fromUtf8(c.stored));
        tapRow(ContactWeViewController::kPhoneRow, QStringLiteral("拨出"));
        EXPECT_EQ(calls.opened.size(), c.opens ? 1 : 0);
        // Dismisses any confirmation still showing so the next case finds no alert.
        for (Alert* alert : Alert::visibleAlerts())
            alert->tapButton(QStringLiteral("取消"));
        processEvents();
    }
}

#include "FeedbackContactTest.moc"
