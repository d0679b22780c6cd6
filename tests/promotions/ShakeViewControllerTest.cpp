/*
 * Exercises the shake screen end to end on a fake clock. SetUp points the configuration at a
 * ScriptedServer, stores a token, and scripts the shake, result-message and share-info replies. It
 * also swaps the sound player and the product-detail factory for recorders, so sounds become a
 * list of paths and opened goods become DetailPage ids. open() pushes the screen and waits for the
 * good of the opening shake request. shake() fires the motion action and advances past the request
 * delay; shakeFor() then waits for that good's overlay and advances past the result-sound delay,
 * so the sequence is over. TearDown answers any held shake reply and waits for network replies to
 * finish before restoring the hooks.
 */
#include "promotions/ShakeViewController.h"

#include "account/AccountScenes.h"
#include "kit/ProductDetailRoute.h"
#include "kit/ShareComposer.h"
#include "kit/SuperViewController.h"
#include "kit/secondViewController.h"
#include "platform/foundation/Configuration.h"
#include "platform/foundation/UserDefaults.h"
#include "platform/net/HttpClient.h"
#include "platform/sdk/MultimediaBackend.h"
#include "platform/sdk/MultimediaModule.h"
#include "platform/sdk/SharePanel.h"
#include "platform/sdk/ShareSdk.h"
#include "platform/sdk/SystemSound.h"
#include "platform/sdk/Vibration.h"
#include "platform/ui/Hud.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/OneLineLabel.h"
#include "platform/ui/Window.h"
#include "promotions/SecondShakeView.h"
#include "service/LoginToken.h"
#include "service/ServerSettings.h"
#include "support/ScriptedServer.h"
#include "support/UiTest.h"

#include <QAction>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QNetworkReply>
#include <QTest>

namespace {
using Reply = ScriptedServer::Reply;
// Both request strings come from the controller, so server.setReply and sent() match what it
// actually sends.
const QString kShake = ShakeViewController::kShakeRequest;
const QString kMessage = ShakeViewController::kShakeMessageRequest;
// Resource paths the recording player receives: the rattle on motion start, the second one as the
// result sound.
const QString kShakeSound = QStringLiteral(":/sounds/shake.wav");
const QString kResultSound = QStringLiteral(":/sounds/shake2.wav");

// A coupon good, so that opening it leads to the detail page, which the test records.
Reply good(const QString& id, const QString& title)
{
    // kelm_id prefixes the id with 52, so id 101 becomes 52101; goods_price and returnfb give the
    // ￥19.90 and 返2.50元 texts checked below.
    const QJsonObject data{
        {QStringLiteral("id"), id},
        {QStringLiteral("kelm_id"), QStringLiteral("52%1").arg(id)},
        {QStringLiteral("goods_title"), title},
        {QStringLiteral("goods_img_max"), QStringLiteral("http://127.0.0.1:1/%1.png").arg(id)},
        {QStringLiteral("goods_price"), QStringLiteral("19.90")},
        {QStringLiteral("returnfb"), QStringLiteral("2.50")},
        {QStringLiteral("shop_id"), QStringLiteral("1")},
        {QStringLiteral("yhq_price"), QStringLiteral("5.00")}};
    return Reply::json(
        QJsonDocument(QJsonObject{{QStringLiteral("success"), 1}, {QStringLiteral("data"), data}})
            .toJson(QJsonDocument::Compact));
}

// The text goes in data.r_message, which the overlay shows as its shakeInfo.
Reply message(const QString& text)
{
    return Reply::json(
        QJsonDocument(QJsonObject{{QStringLiteral("success"), 1},
                                  {QStringLiteral("data"), QJsonObject{{QStringLiteral("r_message"), text}}}})
            .toJson(QJsonDocument::Compact));
}

// success 0 with msg: the screen shows msg in the message HUD.
Reply refusal(const QString& msg)
{
    return Reply::json(
        QJsonDocument(QJsonObject{{QStringLiteral("success"), 0}, {QStringLiteral("msg"), msg}})
            .toJson(QJsonDocument::Compact));
}

// A bare page that keeps only the goods id the factory received, so openedGoods() can tell which
// good was opened.
class DetailPage : public ViewController
{
public:
    explicit DetailPage(QString goodsId) : goodsId(std::move(goodsId)) {}
    QString goodsId;
};
} // namespace

// The shake screen pushed on a stack for a logged-in user, against a scripted service, with the
// sounds recorded.
class ShakeViewControllerTest : public UiTest
{
protected:
    void SetUp() override
    {
        UiTest::SetUp();
        Configuration::shared().set(QStringLiteral("baseUrl"), server.baseUrl());
        LoginToken::store(QStringLiteral("tok-1"));
        // Stores 元 under kCustomUnit; the rebate labels checked below end in this unit.
        UserDefaults::standardUserDefaults().setObject(QStringLiteral("元"), ServerSettings::kCustomUnit);
        // The opening request uses the shake request string too, and its good fills the page,
        // which open() waits for.
        server.setReply(kShake, good(QStringLiteral("101"), QStringLiteral("页面好物")));
        server.setReply(kMessage, message(QStringLiteral("恭喜你摇中一件好物")));
        server.setReply(ShareComposer::kShareInfoRequest,
                        Reply::json(R"({"success":1,"data":{"word":"一起摇好货","img":""}})"));
        // The player records each path instead of playing it; SoundsArePlayedOnceEachAndReleased
        // clears it to reach the real backend.
        SystemSound::setPlayer([this](const QString& path) { sounds << path; });
        // Only the goods id is kept; the other two arguments are ignored.
        ProductDetailRoute::setFactory([](const QString& id, const QString&, const QString&) {
            return std::unique_ptr<ViewController>(std::make_unique<DetailPage>(id));
        });
        nav = setRoot(std::make_unique<NavigationController>(std::make_unique<SuperViewController>()));
    }

    void TearDown() override
    {
        // A test that left a shake held with Reply::never would keep a request open; answering it
        // here lets the wait below find no QNetworkReply left under the shared client.
        server.answerHeld(kShake, good(QStringLiteral("999"), QStringLiteral("迟到")));
        waitFor([] { return HttpClient::sharedManager().findChildren<QNetworkReply*>().isEmpty(); });
        // Empty hooks are set back so later tests get the default player and detail route.
        SystemSound::setPlayer({});
        ProductDetailRoute::setFactory({});
        UiTest::TearDown();
    }

    void open()
    {
        auto shake = std::make_unique<ShakeViewController>();
        screen = shake.get();
        nav->pushViewController(std::move(shake), false);
        // A failed ASSERT in a helper only leaves open(); the calling test carries on with screen
        // already set.
        ASSERT_TRUE(waitFor([this] { return screen->productTitle()->text() == QStringLiteral("页面好物"); }));
    }

    // Adds each match as a bool, 0 or 1, over every request recorded so far, the opening one
    // included.
    int sent(const QString& requestString) const
    {
        int count = 0;
        for (const ScriptedServer::Request& request : server.requests())
            count += request.requestString == requestString;
        return count;
    }

    QList<SecondShakeView*> overlays() const
    {
        QList<SecondShakeView*> shown;
        // Hidden overlays left in the widget tree are skipped, so only what the user sees counts.
        for (SecondShakeView* overlay : screen->view()->findChildren<SecondShakeView*>()) {
            if (overlay->isVisible())
                shown.append(overlay);
        }
        return shown;
    }

    // A whole shake as the simulator sends it, then the wait before its request.
    void shake()
    {
        screen->motion()->action()->trigger();
        // Advancing by kRequestDelayMs is exactly enough for the shake request to go out, as the
        // first test shows to the millisecond.
        advance(ShakeViewController::kRequestDelayMs);
    }

    // Shakes and waits for the overlay of the good with that title.
    void shakeFor(const QString& title)
    {
        shake();
        // The last visible overlay is checked, since an earlier one may still be visible before it
        // is replaced.
        ASSERT_TRUE(waitFor([this, title] {
            return !overlays().isEmpty() && overlays().last()->productTitle()->text() == title;
        }));
        // Moves past the result sound, so the sequence is over and the next shake is accepted.
        advance(ShakeViewController::kResultSoundDelayMs);
    }

    QString openedGoods() const
    {
        // Any other top page makes the cast return null, so this gives an empty string.
        const auto* detail = dynamic_cast<const DetailPage*>(nav->topViewController());
        return detail ? detail->goodsId : QString();
    }

    ScriptedServer server;
    NavigationController* nav = nullptr;
    ShakeViewController* screen = nullptr;
    QStringList sounds;
};

// Motion begins: sound and vibration; it ends: half a second later the shake request, then the
// result message and one overlay with the good; a second and a half after the request, the result
// sound and a second vibration.
TEST_F(ShakeViewControllerTest, AShakeRunsItsSequenceOnTheClock)
{
    open();
    EXPECT_EQ(screen->price()->text(), QStringLiteral("价格:￥19.90"));
    EXPECT_EQ(screen->rebates()->text(), QStringLiteral("返2.50元"));
    EXPECT_FALSE(Hud::progress().isVisible()) << "the opening spinner ends with its good";
    // The vibration count is not reset per test, so the checks below compare against this
    // baseline.
    const int vibrations = Vibration::count();
    server.setReply(kShake, good(QStringLiteral("102"), QStringLiteral("摇中好物")));

    screen->motion()->action()->trigger();
    EXPECT_TRUE(logContains(QStringLiteral("开始摇动")));
    EXPECT_TRUE(sounds.contains(kShakeSound));
    EXPECT_EQ(Vibration::count(), vibrations + 1);
    // One millisecond short of the delay only the opening request is out; the next millisecond
    // sends the shake request.
    advance(ShakeViewController::kRequestDelayMs - 1);
    processEvents();
    EXPECT_EQ(sent(kShake), 1) << "only the opening request so far";
    advance(1);
    ASSERT_TRUE(waitFor([this] { return overlays().size() == 1; }));
    EXPECT_EQ(sent(kShake), 2);
    EXPECT_EQ(sent(kMessage), 1);
    QList<ScriptedServer::Request> shakes;
    for (const ScriptedServer::Request& each : server.requests()) {
        if (each.requestString == kShake)
            shakes.append(each);
    }
    // Index 0 is the opening request, so index 1 is the one this shake sent.
    const ScriptedServer::Request& request = shakes.at(1);
    EXPECT_EQ(request.field(QStringLiteral("token")), QStringLiteral("tok-1"));
    // Only the presence of time and sign is checked, not their values.
    EXPECT_TRUE(request.hasField(QStringLiteral("time")));
    EXPECT_TRUE(request.hasField(QStringLiteral("sign")));

    SecondShakeView* overlay = overlays().first();
    EXPECT_EQ(overlay->shakeInfo()->text(), QStringLiteral("恭喜你摇中一件好物"));
    EXPECT_EQ(overlay->productTitle()->text(), QStringLiteral("摇中好物"));
    EXPECT_EQ(overlay->price()->text(), QStringLiteral("￥19.90"));
    EXPECT_EQ(overlay->rebates()->text(), QStringLiteral("返2.50元"));
    EXPECT_EQ(screen->productTitle()->text(), QStringLiteral("页面好物")) << "the page keeps its own good";
    EXPECT_FALSE(sounds.contains(kResultSound));

    // The result sound and the second vibration follow the request by kResultSoundDelayMs.
    advance(ShakeViewController::kResultSoundDelayMs);
    EXPECT_TRUE(sounds.contains(kResultSound));
    EXPECT_EQ(Vibration::count(), vibrations + 2);
}

// Ctrl+Shift+Z, also an entry of the screen's context menu, shakes while the screen is on top, and
// only then.
TEST_F(ShakeViewControllerTest, TheSimulatorKeyShakesTheScreenOnTop)
{
    open();
    // With ActionsContextMenu the motion action shows up in the screen's context menu.
    EXPECT_EQ(screen->view()->contextMenuPolicy(), Qt::ActionsContextMenu);
    EXPECT_TRUE(screen->view()->actions().contains(screen->motion()->action()));
    EXPECT_EQ(screen->motion()->action()->text(), QStringLiteral("摇一摇"));
    QTest::keyClick(&window(), Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_TRUE(logContains(QStringLiteral("开始摇动")));
    advance(ShakeViewController::kRequestDelayMs);
    ASSERT_TRUE(waitFor([this] { return overlays().size() == 1; }));
    advance(ShakeViewController::kResultSoundDelayMs);

    // A plain page pushed on top covers the shake screen, and the same key must then send nothing.
    nav->pushViewController(std::make_unique<ViewController>(), false);
    const int requests = sent(kShake);
    QTest::keyClick(&window(), Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    advance(ShakeViewController::kRequestDelayMs);
    processEvents();
    EXPECT_EQ(sent(kShake), requests) << "a screen above the shake screen takes no shakes";
}

// Each overlay and the page's picture open the good they show; an overlay closes, and a new one takes
// the place of the one before.
TEST_F(ShakeViewControllerTest, EachOverlayAndThePagePictureOpenTheGoodTheyShow)
{
    open();
    server.setReply(kShake, good(QStringLiteral("202"), QStringLiteral("第二件")));
    shakeFor(QStringLiteral("第二件"));
    // Tapping the overlay's card background opens the good it shows, here id 202.
    ASSERT_TRUE(tap(overlays().first()->shakeBg()));
    ASSERT_TRUE(waitFor([this] { return !openedGoods().isEmpty(); }));
    EXPECT_EQ(openedGoods(), QStringLiteral("202"));
    nav->popViewController(false);

    // The overlay's close button is found by its object name.
    ASSERT_TRUE(tapButton(QStringLiteral("closeButton")));
    ASSERT_TRUE(waitFor([this] { return overlays().isEmpty(); }));
    ASSERT_TRUE(tap(screen->productImg()));
    ASSERT_TRUE(waitFor([this] { return !openedGoods().isEmpty(); }));
    // The page's own good is still 101 from SetUp, even though the shake showed 202.
    EXPECT_EQ(openedGoods(), QStringLiteral("101")) << "the page shows, and opens, the good it opened with";
    nav->popViewController(false);

    server.setReply(kShake, good(QStringLiteral("303"), QStringLiteral("第三件")));
    shakeFor(QStringLiteral("第三件"));
    server.setReply(kShake, good(QStringLiteral("404"), QStringLiteral("第四件")));
    shakeFor(QStringLiteral("第四件"));
    // After two more shakes just one overlay is visible, and it holds the newest good, 404.
    ASSERT_EQ(overlays().size(), 1) << "overlays never pile up";
    ASSERT_TRUE(tap(overlays().first()->shakeBg()));
    ASSERT_TRUE(waitFor([this] { return !openedGoods().isEmpty(); }));
    EXPECT_EQ(openedGoods(), QStringLiteral("404"));
}

// A shake while the service is still answering the last one starts nothing: no sound, no request.
TEST_F(ShakeViewControllerTest, AShakeWhileARequestIsOutIsIgnored)
{
    open();
    // Reply::never keeps the shake request open until answerHeld is called.
    server.setReply(kShake, Reply::never());
    shake();
    // 2 = the opening request plus this shake's.
    ASSERT_TRUE(waitFor([this] { return sent(kShake) == 2; }));
    const int soundsBefore = static_cast<int>(sounds.size());

    // This shake falls while the request is still out: it must play no rattle and send nothing, so
    // the rattle count stays 1.
    shake();
    advance(ShakeViewController::kResultSoundDelayMs);
    processEvents();
    EXPECT_EQ(sent(kShake), 2) << "the shake during the request sends nothing";
    EXPECT_EQ(sounds.count(kShakeSound), 1);

    // Releasing the held reply completes the first shake, and only its good appears.
    server.answerHeld(kShake, good(QStringLiteral("505"), QStringLiteral("第五件")));
    ASSERT_TRUE(waitFor([this] { return overlays().size() == 1; }));
    EXPECT_EQ(overlays().first()->productTitle()->text(), QStringLiteral("第五件"));
    server.setReply(kShake, good(QStringLiteral("606"), QStringLiteral("第六件")));
    shakeFor(QStringLiteral("第六件"));
    // 3 = the opening request, the held one and this one.
    EXPECT_EQ(sent(kShake), 3) << "once the sequence is over, shakes count again";
    EXPECT_GT(static_cast<int>(sounds.size()), soundsBefore);
}

// A refusal of the opening request or of a shake's result (past the daily limit, say) stops the
// spinner, shows the service's message, and leaves the next shake free to go.
TEST_F(ShakeViewControllerTest, ARefusedShakeStopsTheSpinnerAndShowsTheServicesMessage)
{
    // Here the opening request is the one refused, before any shake.
    server.setReply(kShake, refusal(QStringLiteral("活动未开始")));
    auto opening = std::make_unique<ShakeViewController>();
    screen = opening.get();
    nav->pushViewController(std::move(opening), false);
    ASSERT_TRUE(waitFor([this] { return sent(kShake) == 1; }));
    ASSERT_TRUE(waitFor([] { return Hud::message().isVisible(); }));
    EXPECT_EQ(Hud::message().text(), QStringLiteral("活动未开始"));
    // The progress HUD may still exist, but it must no longer be of the spinning kind.
    EXPECT_NE(Hud::progress().kind(), Hud::Kind::Progress) << "the opening spinner stops";

    Hud::message().dismiss();
    server.setReply(kShake, good(QStringLiteral("707"), QStringLiteral("第七件")));
    server.setReply(kMessage, refusal(QStringLiteral("今天的摇奖次数已用完，明天再来吧~")));
    shake();
    ASSERT_TRUE(waitFor([] { return Hud::message().isVisible(); }));
    EXPECT_EQ(Hud::message().text(), QStringLiteral("今天的摇奖次数已用完，明天再来吧~"));
    EXPECT_NE(Hud::progress().kind(), Hud::Kind::Progress);
    EXPECT_TRUE(overlays().isEmpty());
    // Moves past the result-sound delay, as shakeFor does, before shaking again.
    advance(ShakeViewController::kResultSoundDelayMs);

    shake();
    // A second result request shows the refused shake did not leave the screen blocked.
    ASSERT_TRUE(waitFor([this] { return sent(kMessage) == 2; })) << "the refused shake is over";
}

// Past the day's limit the service refuses the shake's result: the card of the shake before must not
// stay up under the refusal as if it were this shake's good. So for a refusal of the shake itself.
TEST_F(ShakeViewControllerTest, AShakeWithoutAResultTakesTheLastResultAway)
{
    open();
    const QString limit = QStringLiteral("今天的摇奖次数已用完，明天再来吧~");
    struct Case
    {
        const char* refused;
        QString requestString;
    };
    // The first case refuses the result-message request, the second the shake request itself.
    for (const Case& c : {Case{"the result", kMessage}, Case{"the shake", kShake}}) {
        SCOPED_TRACE(c.refused);
        // Both replies are scripted again on each pass, since the pass before left one of them
        // refusing.
        server.setReply(kShake, good(QStringLiteral("505"), QStringLiteral("第五件")));
        server.setReply(kMessage, message(QStringLiteral("恭喜你摇中第五件！今天的机会用完了")));
        shakeFor(QStringLiteral("第五件"));
        server.setReply(c.requestString, refusal(limit));
        shake();
        ASSERT_TRUE(waitFor([] { return Hud::message().isVisible(); }));
        EXPECT_EQ(Hud::message().text(), limit);
        // Neither an overlay nor any visible text of the earlier good may remain under the
        // refusal.
        EXPECT_TRUE(overlays().isEmpty());
        EXPECT_FALSE(shows(QStringLiteral("第五件")));
        Hud::message().dismiss();
        advance(ShakeViewController::kResultSoundDelayMs);
    }
}

// The result card fits the screen it is on: on the short one the share button ran past the foot.
TEST_F(ShakeViewControllerTest, TheResultCardAndItsShareButtonFitEveryScreen)
{
    // Three screen sizes, from 320x568 to 414x736; each pass opens a fresh screen and pops it at
    // the end.
    for (const QSize size : {QSize(320, 568), QSize(375, 667), QSize(414, 736)}) {
        SCOPED_TRACE(size.height());
        window().setScreenSize(size);
        open();
        // The shake reply from SetUp is unchanged, so the overlay shows the page's own good.
        shakeFor(QStringLiteral("页面好物"));
        SecondShakeView* overlay = overlays().last();
        const QRect shown = overlay->rect();
        for (QWidget* part :
             {static_cast<QWidget*>(overlay->shakeInfo()), overlay->shakeBg(), overlay->shareBtnView()}) {
            SCOPED_TRACE(part->objectName().toStdString());
            // Each part must lie inside the overlay's rect; on failure the message gives the
            // part's bottom against the overlay's height.
            EXPECT_TRUE(shown.contains(part->geometry()))
                << part->geometry().bottom() << " of " << shown.height();
        }
        // The card ends above the share button, so the two never overlap.
        EXPECT_LT(overlay->shakeBg()->geometry().bottom(), overlay->shareBtnView()->y());
        EXPECT_EQ(overlay->productImg()->width(), overlay->productImg()->height())
            << "the picture stays square";
        nav->popViewController(false);
        processEvents();
    }
}

// Each shake plays its rattle once and its result sound once, and lets both go once played.
TEST_F(ShakeViewControllerTest, SoundsArePlayedOnceEachAndReleased)
{
    open();
    shakeFor(QStringLiteral("页面好物"));
    // Exactly one rattle and one result sound, in that order.
    EXPECT_EQ(sounds, (QStringList{kShakeSound, kResultSound}));

    // With no player set, sounds go to the multimedia backend, whose QSoundEffect children can be
    // counted.
    SystemSound::setPlayer({});
    ASSERT_NE(MultimediaModule::backend(), nullptr);
    auto* backend = dynamic_cast<QObject*>(MultimediaModule::backend());
    ASSERT_NE(backend, nullptr);
    // Counts the backend's children by class name, so any QSoundEffect still alive is counted.
    const auto liveSounds = [backend] {
        int live = 0;
        for (const QObject* child : backend->children())
            live += QByteArray(child->metaObject()->className()) == "QSoundEffect";
        return live;
    };
    const int before = liveSounds();
    shakeFor(QStringLiteral("页面好物"));
    // Once the shake is over the count must fall back to the baseline, meaning both effects were
    // released.
    EXPECT_TRUE(waitFor([&] { return liveSounds() == before; })) << liveSounds() - before << " sounds kept";
}

TEST_F(ShakeViewControllerTest, TheDisclaimerOpensTheStatementPage)
{
    open();
    ASSERT_TRUE(tapButton(QStringLiteral("免责声明")));
    // 3 = the root, the shake screen and the statement page.
    ASSERT_TRUE(waitFor([this] { return nav->viewControllers().size() == 3; }));
    auto* page = qobject_cast<secondViewController*>(nav->topViewController());
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->url(), server.baseUrl() + QStringLiteral("mod=wap&act=statement"));
    EXPECT_TRUE(page->hidesBottomBarWhenPushed());
}

// Opening asks for the share text; the overlay's share button shares the invitation link through the
// app's share panel, with the shake page's own text while none is cached.
TEST_F(ShakeViewControllerTest, TheOverlaySharesTheInvitationLinkThroughTheSharePanel)
{
    // An empty word means the share text must come from the shake page itself.
    server.setReply(ShareComposer::kShareInfoRequest,
                    Reply::json(R"({"success":1,"data":{"word":"","img":""}})"));
    // A cached tid means no profile request is needed before sharing.
    UserDefaults::standardUserDefaults().setObject(QStringLiteral("100001"), QStringLiteral("tid"));
    open();
    ASSERT_TRUE(waitFor([this] { return sent(ShareComposer::kShareInfoRequest) == 1; }));
    shakeFor(QStringLiteral("页面好物"));
    ASSERT_TRUE(tap(overlays().first()->shareBtnView()));
    processEvents();
    ASSERT_EQ(SharePanel::visiblePanels().size(), 1);
    SharePanel* panel = SharePanel::visiblePanels().first();
    // The panel offers these four platforms, in this order.
    EXPECT_EQ(panel->platforms(), (QStringList{QStringLiteral("sina"), QStringLiteral("qzone"),
                                               QStringLiteral("wxsession"), QStringLiteral("wxtimeline")}));
    ASSERT_TRUE(panel->choose(QStringLiteral("sina")));
    processEvents();
    // The text comes from the last share the SDK recorded.
    EXPECT_EQ(ShareSdk::shared().shares().last().text,
              QStringLiteral("摇一摇，好货天天摇出来，领券购物还能拿返利"));
}

// With no promotion id cached (a new login before "我的" refreshed) the share button loads the
// profile, then shares the link with its id.
TEST_F(ShakeViewControllerTest, WithoutAPromotionIdTheOverlayLoadsTheProfileBeforeSharing)
{
    registerAccountScenes();
    const QString profileRequest = QStringLiteral("act=api&ctrl=getUserInfo");
    server.setReply(profileRequest,
                    Reply::json(R"({"success":1,"data":{"nickname":"小红","tid":"100002"}})"));
    // Without a cached tid the share button has to fetch the profile first.
    UserDefaults::standardUserDefaults().removeObjectForKey(QStringLiteral("tid"));
    open();
    shakeFor(QStringLiteral("页面好物"));
    ASSERT_TRUE(tap(overlays().first()->shareBtnView()));
    ASSERT_TRUE(waitFor([] { return SharePanel::visiblePanels().size() == 1; }));
    EXPECT_EQ(sent(profileRequest), 1);
    // The link ends with the tid from the profile reply.
    EXPECT_TRUE(ShareSdk::shared().weChat().url.endsWith(QStringLiteral("&tid=100002")));
    // Cancelling leaves no panel visible for later tests.
    SharePanel::visiblePanels().first()->cancel();
}
