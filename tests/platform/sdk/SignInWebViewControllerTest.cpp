#include "platform/sdk/SignInWebViewController.h"

#include "platform/sdk/SignInPage.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/Window.h"
#include "support/UiTest.h"

namespace {
const QUrl kPage(QStringLiteral("http://127.0.0.1:9/oauth2.0/authorize?state=s"));
const QUrl kCancelled(QStringLiteral("tencent1105836274://auth?error=cancel&state=s"));
const QUrl kAnswer(QStringLiteral("tencent1105836274://auth?access_token=t&openid=O&state=s"));
} // namespace

// The sign-in page's screen, shown over a screen as the stand-ins show it.
class SignInWebViewControllerTest : public UiTest
{
protected:
    void SetUp() override
    {
        UiTest::SetUp();
        screen_ = setRoot(std::make_unique<ViewController>());
        SignInPage::open(
            kPage, kCancelled, [this](const QUrl& answer) { answers_.append(answer); }, screen_);
        processEvents();
    }

    SignInWebViewController* page() const
    {
        auto* stack = qobject_cast<NavigationController*>(screen_->presentedViewController());
        return stack ? qobject_cast<SignInWebViewController*>(stack->topViewController()) : nullptr;
    }

    ViewController* screen_ = nullptr;
    QList<QUrl> answers_;
};

// The page's answer address carries the app's answer: it is handed over once, after the page has let
// go of the navigation, and the screen closes; ordinary pages of the origin load.
TEST_F(SignInWebViewControllerTest, TheAnswerAddressIsHandedOverOnceAndClosesThePage)
{
    SignInWebViewController* shown = page();
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->page(), kPage);
    EXPECT_TRUE(shown->allowsNavigation(QUrl(QStringLiteral("http://127.0.0.1:9/img/qq-avatar-1.png"))));
    const QUrl address =
        SignInWebViewController::answerAddress(QUrl(QStringLiteral("http://127.0.0.1:9")), kAnswer);
    EXPECT_TRUE(shown->allowsNavigation(
        SignInWebViewController::answerAddress(QUrl(QStringLiteral("http://evil:9")), kAnswer)));
    EXPECT_FALSE(shown->allowsNavigation(address));
    EXPECT_FALSE(shown->allowsNavigation(address));
    EXPECT_TRUE(answers_.isEmpty()) << "not while the page navigates";
    advance(1000);
    EXPECT_EQ(answers_, QList<QUrl>{kAnswer});
    EXPECT_EQ(screen_->presentedViewController(), nullptr);
}

TEST_F(SignInWebViewControllerTest, LeavingThePageGivesTheCancelAnswer)
{
    ASSERT_NE(page(), nullptr);
    ASSERT_TRUE(tapButton(SignInWebViewController::backButtonName()));
    advance(1000);
    EXPECT_EQ(answers_, QList<QUrl>{kCancelled});
    EXPECT_EQ(screen_->presentedViewController(), nullptr);
}
