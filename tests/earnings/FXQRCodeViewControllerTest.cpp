/*
 * Tests for the screen that shows a distributor's promotion link and code, against a scripted
 * server provided by FxScreenTest. Each test sets the reply for the code request, pushes the
 * screen and waits for its table to appear. It then checks the request fields, the copy and share
 * actions, the link label's fit, or how the rows are laid out on several screen sizes. SetUp
 * stores a display name and a share-info reply; the expected share text contains that name.
 */
#include "earnings/FXQRCodeViewController.h"

#include "earnings/FxScreenTest.h"
#include "earnings/LinkLabel.h"
#include "kit/ShareComposer.h"
#include "platform/foundation/UserDefaults.h"
#include "platform/sdk/SharePanel.h"
#include "platform/sdk/ShareSdk.h"
#include "platform/ui/Hud.h"
#include "platform/ui/TableView.h"
#include "platform/ui/Window.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QUrl>

namespace {
// Fragments matched against request paths, both to set replies and to find recorded requests.
const QString kQrCode = QStringLiteral("act=fxapi&ctrl=qrcode");
const QString kShareInfo = QStringLiteral("act=api&ctrl=getShareInfo");
// The link contains an encoded ampersand, so copying must keep it byte for byte.
const QString kLink =
    QStringLiteral("http://127.0.0.1:8610/?mod=wap&act=other&ctrl=invfriends1&name=a%26b&tid=100001");

// The fields of a successful code reply: the promotion link and the picture url.
QJsonObject code()
{
    return {{QStringLiteral("tg_url"), kLink},
            {QStringLiteral("qrcode_url"), QStringLiteral("http://127.0.0.1:1/qr.png")}};
}
} // namespace

class FXQRCodeViewControllerTest : public FxScreenTest
{
protected:
    void SetUp() override
    {
        FxScreenTest::SetUp();
        // The display name that the expected share text is built around.
        UserDefaults::standardUserDefaults().setObject(QStringLiteral("省钱"),
                                                       QStringLiteral("AppDisplayName"));
        // The share-info word is a lone space; the share test still expects the screen's own text
        // with the display name.
        server.setReply(kShareInfo,
                        Reply::json(R"({"success": 1, "data": {"word": " ", "img": "http://i/s.png"}})"));
    }

    FXQRCodeViewController* open()
    {
        screen = push(std::make_unique<FXQRCodeViewController>());
        return screen;
    }

    bool waitForTable()
    {
        return waitFor([&] { return screen->tableView()->isVisible(); });
    }

    FXQRCodeViewController* screen = nullptr;
};

TEST_F(FXQRCodeViewControllerTest, TheCopyButtonPutsExactlyTheLinkOnThePasteboard)
{
    server.setReply(kQrCode, Reply::json(envelope(code())));
    // The clipboard is preset, so the check below proves the copy replaced it rather than finding
    // it already there.
    QGuiApplication::clipboard()->setText(QStringLiteral("before"));
    open();
    ASSERT_TRUE(waitForTable());
    // The code request must carry the fixture's token and a sign field.
    const ScriptedServer::Request request = requestsOf(kQrCode).first();
    EXPECT_EQ(request.field(QStringLiteral("token")), QStringLiteral("tok-fx"));
    EXPECT_TRUE(request.hasField(QStringLiteral("sign")));
    EXPECT_EQ(screen->title(), QStringLiteral("我的二维码"));
    EXPECT_EQ(findLabelText(QStringLiteral("urlLabel")), kLink);

    ASSERT_TRUE(tapButton(QStringLiteral("复制链接")));
    EXPECT_EQ(QGuiApplication::clipboard()->text(), kLink);
    EXPECT_EQ(Hud::progress().text(), QStringLiteral("推广链接已粘贴到您的剪贴板"));
    EXPECT_EQ(Hud::progress().kind(), Hud::Kind::Info);
}

// The service's link carries the nickname percent-encoded: far longer than two lines of the row.
TEST_F(FXQRCodeViewControllerTest, ALongLinkShowsWholeInsideItsRow)
{
    // Each of the seven characters encodes as three UTF-8 bytes of three characters each, so the
    // name alone adds 63 characters to the link.
    const QString longLink =
        QStringLiteral("http://127.0.0.1:8610/?mod=wap&act=other&ctrl=invfriends1&name=") +
        QString::fromLatin1(QUrl::toPercentEncoding(QStringLiteral("省钱达人小能手"))) +
        QStringLiteral("&tid=100001");
    QJsonObject reply = code();
    reply[QStringLiteral("tg_url")] = longLink;
    server.setReply(kQrCode, Reply::json(envelope(reply)));
    open();
    ASSERT_TRUE(waitForTable());
    auto* label = qobject_cast<LinkLabel*>(findVisible(QStringLiteral("urlLabel")));
    // The row must use LinkLabel; the whole link must fit inside the row by shrinking its font
    // below the label's own size.
    ASSERT_NE(label, nullptr) << "a word-wrapped label cuts an address off after two lines";
    EXPECT_EQ(label->text(), longLink);
    EXPECT_TRUE(label->fits());
    EXPECT_LE(label->geometry().bottom(), label->parentWidget()->height());
    EXPECT_LT(label->fittedFont().pixelSize(), label->font().pixelSize());
}

// The share row was below the fold on the short screen with nothing to say it was there: the code
// gives up height there, and every row is in view on every screen.
TEST_F(FXQRCodeViewControllerTest, TheShareRowIsInViewOnEveryScreen)
{
    server.setReply(kQrCode, Reply::json(envelope(code())));
    struct Case
    {
        QSize screen;
        int codeSide;
    };
    // For each screen height, the code side expected there: 264 on the 568-high screen and 300 on
    // the two taller ones.
    for (const Case& c : {Case{{320, 568}, 264}, Case{{375, 667}, 300}, Case{{414, 736}, 300}}) {
        SCOPED_TRACE(c.screen.height());
        window().setScreenSize(c.screen);
        open();
        ASSERT_TRUE(waitForTable());
        TableView* table = screen->tableView();
        auto* foot = table->findChild<QWidget*>(QStringLiteral("CodeFootCell"));
        ASSERT_NE(foot, nullptr);
        // The foot cell's rectangle in table coordinates must lie wholly inside the table, so the
        // share row is visible without scrolling.
        const QRect footInTable(foot->mapTo(table, QPoint(0, 0)), foot->size());
        EXPECT_TRUE(table->rect().contains(footInTable)) << footInTable.bottom() << " of " << table->height();
        auto* code = table->findChild<QWidget*>(QStringLiteral("codeImg"));
        ASSERT_NE(code, nullptr);
        EXPECT_EQ(code->size(), QSize(c.codeSide, c.codeSide));
        EXPECT_TRUE(code->parentWidget()->rect().contains(code->geometry()));
        // The code must be centred in the table's width within one pixel.
        EXPECT_NEAR(code->geometry().center().x(), table->width() / 2, 1);
        nav->popViewController(false);
        processEvents();
    }
}

TEST_F(FXQRCodeViewControllerTest, ARefusalIsTheServicesMessageAndNoTable)
{
    // Two refusal bodies built by envelope, one with a number and one with a string as its second
    // argument; both must show the service's message and leave the table hidden.
    for (const QByteArray& body : {envelope(code(), 1), envelope(code(), QStringLiteral("0"))}) {
        SCOPED_TRACE(body.constData());
        server.setReply(kQrCode, Reply::json(body));
        open();
        ASSERT_TRUE(waitFor([&] { return Hud::message().text() == QStringLiteral("服务说不"); }));
        EXPECT_FALSE(screen->tableView()->isVisible());
        nav->popViewController(false);
        processEvents();
        // Dismissed so that the next case's wait cannot succeed on the message left over from this
        // one.
        Hud::message().dismiss();
    }
}

TEST_F(FXQRCodeViewControllerTest, EachTileSharesTheLinkToItsOwnPlatformWithTheScreensText)
{
    server.setReply(kQrCode, Reply::json(envelope(code())));
    open();
    ASSERT_TRUE(waitForTable());
    // Waits for the share-info request, so the tiles act on loaded share data.
    ASSERT_TRUE(waitForRequests(kShareInfo, 1));
    struct Case
    {
        QString tile;
        QString platform;
    };
    for (const Case& c : {Case{QStringLiteral("微信"), QStringLiteral("wxsession")},
                          Case{QStringLiteral("朋友圈"), QStringLiteral("wxtimeline")},
                          Case{QStringLiteral("新浪微博"), QStringLiteral("sina")},
                          Case{QStringLiteral("QQ"), QStringLiteral("qq")}}) {
        SCOPED_TRACE(c.platform.toStdString());
        // Clears any progress hud left by the previous share before tapping the next tile.
        Hud::progress().dismiss();
        ASSERT_TRUE(tap(findVisible(c.tile)));
        processEvents();
        ASSERT_EQ(SharePanel::visiblePanels().size(), 1);
        SharePanel* panel = SharePanel::visiblePanels().first();
        // Each tile must open a panel that offers only its own platform, with the link already set
        // as the share url.
        EXPECT_EQ(panel->platforms(), QStringList{c.platform});
        EXPECT_EQ(ShareSdk::shared().weChat().url, kLink);
        ASSERT_TRUE(panel->choose(c.platform));
        processEvents();
        EXPECT_EQ(ShareSdk::shared().shares().last().text, QStringLiteral("欢迎成为省钱的分销商"));
        EXPECT_EQ(ShareSdk::shared().shares().last().link, kLink);
        // The log must name the chosen platform.
        EXPECT_TRUE(logContains(QStringLiteral("share to sns name is ") + c.platform));
    }
}
