#include "account/BlindTidViewController.h"
#include "account/LoginViewController.h"
#include "account/MineViewController.h"
#include "account/NoLoginViewController.h"
#include "app/AppDelegate.h"
#include "app/XYTabBarViewController.h"
#include "kit/RootSwitcher.h"
#include "platform/foundation/Configuration.h"
#include "platform/sdk/SignInPage.h"
#include "platform/ui/Application.h"
#include "platform/ui/CountdownButton.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/Window.h"
#include "service/LoginToken.h"
#include "support/SandboxUiTest.h"

#include <QLineEdit>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QRegularExpression>
#include <QUrlQuery>

// A QQ user's road through the app against a real rebate-sandbox: the QQ stand-in's page, the
// answer through the app's open-URL entry, the service's social login, the phone binding with the
// code from the sandbox's log and the new tab shell; then the same person again, on both roads.
class SocialRoadTest : public SandboxUiTest
{
protected:
    void SetUp() override
    {
        SandboxUiTest::SetUp();
        registerEveryScene();
        delegate_ = std::make_unique<AppDelegate>(&window());
        Application::shared().setDelegate(delegate_.get());
        SignInPage::setOpener([this](const QUrl& page, const QUrl&, SignInPage::Answered answered) {
            page_ = page;
            answered_ = std::move(answered);
        });
    }

    void TearDown() override
    {
        SignInPage::setOpener({});
        Application::shared().setDelegate(nullptr);
        delegate_.reset();
        SandboxUiTest::TearDown();
    }

    ViewController* topOfMineTab()
    {
        auto* shell = qobject_cast<XYTabBarViewController*>(window().rootViewController());
        if (!shell)
            return nullptr;
        shell->setSelectedIndex(shell->viewControllers().size() - 1);
        processEvents();
        auto* stack = qobject_cast<NavigationController*>(shell->selectedViewController());
        return stack ? stack->topViewController() : nullptr;
    }

    // From a fresh tab shell, logged out: the "我的" tab's login screen, then QQ's page answered by
    // its first person.
    void logInWithQQ()
    {
        LoginToken::remove();
        RootSwitcher::showMainInterface();
        processEvents();
        ASSERT_TRUE(qobject_cast<NoLoginViewController*>(topOfMineTab()));
        ASSERT_TRUE(tapButton(QStringLiteral("登录")));
        advance(1000);
        ASSERT_TRUE(tapButton(QStringLiteral("qq")));
        ASSERT_TRUE(answered_);
        QNetworkAccessManager manager;
        QNetworkReply* reply = manager.get(QNetworkRequest(page_));
        ASSERT_TRUE(waitFor([reply] { return reply->isFinished(); }));
        const QRegularExpressionMatch match =
            QRegularExpression(QStringLiteral("id=\"person0\" href=\"([^\"]*)\""))
                .match(QString::fromUtf8(reply->readAll()));
        reply->deleteLater();
        ASSERT_TRUE(match.hasMatch());
        const QUrl button(match.captured(1).replace(QStringLiteral("&amp;"), QStringLiteral("&")));
        rootBefore_ = window().rootViewController();
        std::exchange(answered_, {})(
            QUrl(QUrlQuery(button).queryItemValue(QStringLiteral("address"), QUrl::FullyDecoded)));
    }

    bool newRootShowsMine()
    {
        return waitFor([this] { return window().rootViewController() != rootBefore_; }, 10000) &&
               qobject_cast<MineViewController*>(topOfMineTab());
    }

    std::unique_ptr<AppDelegate> delegate_;
    QUrl page_;
    SignInPage::Answered answered_;
    ViewController* rootBefore_ = nullptr;
};

TEST_F(SocialRoadTest, AFirstQQLoginBindsAPhoneThenLaterLoginsGoStraightIn)
{
    logInWithQQ();
    ASSERT_TRUE(waitFor([this] { return qobject_cast<BlindTidViewController*>(topOfMineTab()); }, 10000));
    auto* binding = qobject_cast<BlindTidViewController*>(topOfMineTab());
    EXPECT_TRUE(LoginToken::isLoggedIn());
    EXPECT_TRUE(shows(QStringLiteral("绑定手机")));

    const QString phone = QStringLiteral("13912345678");
    binding->firstTF()->setText(phone);
    ASSERT_TRUE(tap(binding->getBtn()));
    const QString codeLine = QStringLiteral("code for %1: ").arg(phone);
    ASSERT_TRUE(sandbox_.waitForRequestLog(codeLine));
    QString code;
    for (const QString& line : sandbox_.requestLog())
        if (line.startsWith(codeLine))
            code = line.mid(codeLine.size());
    binding->secondTF()->setText(code);
    ASSERT_TRUE(tapButton(QStringLiteral("确定")));
    EXPECT_TRUE(newRootShowsMine());
    EXPECT_TRUE(sandbox_.waitForRequestLog(QStringLiteral("act=api&ctrl=updateUser 200 time=ok sign=ok")));

    // The account has its phone now: the next login, and one through the share SDK's QQ page when
    // the apps are missing (with only one of them the screen offers no account), go straight to "我的".
    for (const char* installed : {"1", "0"}) {
        SCOPED_TRACE(installed);
        Configuration::shared().set(QStringLiteral("qqInstalled"), QString::fromLatin1(installed));
        Configuration::shared().set(QStringLiteral("weChatInstalled"), QString::fromLatin1(installed));
        logInWithQQ();
        EXPECT_TRUE(newRootShowsMine());
    }
}
