/*
 * Checks the promotion page and the invite page end to end against the sandbox from SandboxUiTest.
 * The promotion test copies the share link, reads the QR code drawn in the page's CodeMidCell back
 * through CodePictures, and shares the link to one platform. The invite test reads the header
 * labels as the demo account, then logs in as another user and expects that account's own empty
 * figures. push() hands each screen to the navigation stack and keeps a raw pointer, and
 * headerText() strips markup from a label's text before comparing it.
 */
#include "earnings/CodeMidCell.h"
#include "earnings/FXQRCodeViewController.h"
#include "earnings/InviteViewController.h"
#include "platform/foundation/UserDefaults.h"
#include "platform/sdk/SharePanel.h"
#include "platform/sdk/ShareSdk.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/TableView.h"
#include "service/LoginToken.h"
#include "support/CodePictures.h"
#include "support/SandboxUiTest.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QRegularExpression>

namespace {
constexpr int kPageMs = 20000;
const QString kDemoToken = QStringLiteral("3f2a9c7b51e84d06a1c5b9e7d2f04a68");
} // namespace

// The promotion page and the invite page against the sandbox, as the demo distributor and then as a
// user without a team.
class PromotionRoadEndToEndTest : public SandboxUiTest
{
protected:
    void SetUp() override
    {
        SandboxUiTest::SetUp();
        nav_ = setRoot(std::make_unique<NavigationController>(std::make_unique<ViewController>()));
        LoginToken::store(kDemoToken);
    }

    template <typename Screen> Screen* push()
    {
        auto screen = std::make_unique<Screen>();
        Screen* pushed = screen.get();
        nav_->pushViewController(std::move(screen), false);
        // Processing events lets the pushed screen start its first requests before the test polls
        // it.
        processEvents();
        return pushed;
    }

    QString headerText(const QString& name) const
    {
        // The header labels hold rich text, so tags are removed to compare only the visible words.
        return findLabelText(name).remove(QRegularExpression(QStringLiteral("<[^>]*>")));
    }

    NavigationController* nav_ = nullptr;
};

TEST_F(PromotionRoadEndToEndTest, TheCopiedLinkIsWhatTheQrCodeSaysAndItIsShared)
{
    FXQRCodeViewController* page = push<FXQRCodeViewController>();
    ASSERT_TRUE(waitFor([&] { return page->tableView()->isVisible(); }, kPageMs));
    ASSERT_TRUE(tapButton(QStringLiteral("复制链接")));
    const QString link = QGuiApplication::clipboard()->text();
    // The copied link is exactly the page model's tg_url.
    EXPECT_EQ(link, page->model().tg_url);
    EXPECT_TRUE(link.contains(QStringLiteral("ctrl=invfriends1")));

    auto* cell = page->view()->findChild<CodeMidCell*>();
    ASSERT_NE(cell, nullptr);
    ImageView* code = cell->codeImg();
    // The code image is drawn some time after the link arrives, so each poll moves the test clock
    // one second before decoding it.
    ASSERT_TRUE(waitFor(
        [&] {
            advance(1000);
            return CodePictures::readQrCode(code->image().toImage()) == link;
        },
        kPageMs));

    ASSERT_TRUE(tap(findVisible(QStringLiteral("朋友圈"))));
    processEvents();
    // Tapping the share entry opens exactly one share panel.
    ASSERT_EQ(SharePanel::visiblePanels().size(), 1);
    ASSERT_TRUE(tapButton(QStringLiteral("sharePlatform_wxtimeline")));
    // Picking the platform records a share carrying the same link the QR code holds.
    EXPECT_EQ(ShareSdk::shared().shares().last().link, link);
    EXPECT_TRUE(logContains(QStringLiteral("share to sns name is wxtimeline")));
}

TEST_F(PromotionRoadEndToEndTest, EachAccountSeesItsOwnInvitationFiguresAndFriendsOrders)
{
    InviteViewController* invite = push<InviteViewController>();
    ASSERT_TRUE(
        waitFor([&] { return headerText(QStringLiteral("award")) == QStringLiteral("166.77元"); }, kPageMs));
    ASSERT_FALSE(invite->friendsArray().isEmpty());
    EXPECT_EQ(headerText(QStringLiteral("invitNum")), QStringLiteral("1人"));
    EXPECT_TRUE(shows(invite->friendsArray().first().nickname));
    nav_->popViewController(false);
    processEvents();

    // logIn returns the new account's token, or an empty string if the login failed.
    const QString newcomer = logIn(QStringLiteral("15800158000"), QStringLiteral("888888"));
    ASSERT_FALSE(newcomer.isEmpty());
    LoginToken::store(newcomer);
    invite = push<InviteViewController>();
    ASSERT_TRUE(waitFor([&] { return invite->tableView()->isVisible(); }, kPageMs));
    // As soon as the table shows, the previous account's award must not be on screen.
    EXPECT_NE(headerText(QStringLiteral("award")), QStringLiteral("166.77元"));
    ASSERT_TRUE(
        waitFor([&] { return headerText(QStringLiteral("award")) == QStringLiteral("0.00元"); }, kPageMs));
    EXPECT_EQ(headerText(QStringLiteral("invitNum")), QStringLiteral("0人"));
    EXPECT_TRUE(invite->friendsArray().isEmpty());
    EXPECT_EQ(headerText(QStringLiteral("statusLabel")),
              QStringLiteral("您当前的奖励状态(暂时无好友购买商品)"));
}
