/*
 * Runs BQLAuthEngine's WeChat and QQ sign-ins against a sandbox process that serves both APIs'
 * addresses. SetUp replaces the sign-in page opener so the page address is only recorded. Each
 * test then fetches that page, takes the first person's answer link, and hands it to WeChatApi or
 * QQApi. The success and failure blocks write into one Outcome, so a case can check which block
 * ran, how often, and with what.
 */
#include "account/BQLAuthEngine.h"

#include "platform/foundation/Configuration.h"
#include "platform/foundation/UserDefaults.h"
#include "platform/sdk/QQApi.h"
#include "platform/sdk/SignInPage.h"
#include "platform/sdk/TencentOAuth.h"
#include "platform/sdk/WeChatApi.h"
#include "service/SdkKeys.h"
#include "support/AppTest.h"
#include "support/SandboxProcess.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QRegularExpression>
#include <QUrlQuery>
#include <optional>

namespace {
// What the engine handed back: the user's information or the error.
struct Outcome
{
    std::optional<QJsonObject> user;
    std::optional<AuthError> error;
    // Counts runs of either block; each sign-in is expected to run exactly one.
    int calls = 0;
    // The stored open id when the success block ran.
    QString storedOpenId;
};
} // namespace

// The engine against the WeChat and QQ stand-ins of a real rebate-sandbox: the sign-in page's answer
// is read from the page and handed to the libraries as their apps would.
class BQLAuthEngineTest : public AppTest
{
protected:
    void SetUp() override
    {
        AppTest::SetUp();
        // Records the page and cancel addresses instead of showing anything; the answered callback
        // is ignored because answers go through the libraries.
        SignInPage::setOpener([this](const QUrl& page, const QUrl& cancelled, SignInPage::Answered) {
            page_ = page;
            cancelled_ = cancelled;
        });
        // Initialises the engine after the opener is in place, once per test.
        BQLAuthEngine::initialAuthEngine();
    }

    void TearDown() override
    {
        SignInPage::setOpener({});
        AppTest::TearDown();
    }

    void pointAt(const SandboxProcess& standIns)
    {
        // Both API bases point at the same sandbox, so its fault flag shapes either sign-in.
        Configuration::shared().set(QStringLiteral("weChatApiUrl"), standIns.origin());
        Configuration::shared().set(QStringLiteral("qqApiUrl"), standIns.origin());
    }

    BQLAuthEngine::SuccessBlock success()
    {
        return [this](const QJsonObject& user) {
            outcome_.user = user;
            // Read inside the block, so the test sees the open id as stored at the moment success
            // ran.
            outcome_.storedOpenId = UserDefaults::standardUserDefaults().stringForKey(
                QString::fromLatin1(BQLAuthEngine::kOpenIdKey));
            ++outcome_.calls;
        };
    }

    BQLAuthEngine::FailureBlock failure()
    {
        return [this](const AuthError& error) {
            outcome_.error = error;
            ++outcome_.calls;
        };
    }

    // The answer of the page's first person.
    QUrl personAnswer()
    {
        QNetworkAccessManager manager;
        QNetworkReply* reply = manager.get(QNetworkRequest(page_));
        // The reply finishes asynchronously, so the wait has to turn the event loop.
        EXPECT_TRUE(waitFor([reply] { return reply->isFinished(); }));
        const QString html = QString::fromUtf8(reply->readAll());
        reply->deleteLater();
        const QRegularExpressionMatch match =
            QRegularExpression(QStringLiteral("id=\"person0\" href=\"([^\"]*)\"")).match(html);
        EXPECT_TRUE(match.hasMatch()) << html.toStdString();
        // The link's "&amp;" entities are undone before its query is read; its fully decoded
        // "address" item is the answer URL.
        const QUrl link(match.captured(1).replace(QStringLiteral("&amp;"), QStringLiteral("&")));
        return QUrl(QUrlQuery(link).queryItemValue(QStringLiteral("address"), QUrl::FullyDecoded));
    }

    static bool weChatAnswers(const QUrl& answer)
    {
        // The engine goes along as the receiver of the answer.
        return WeChatApi::shared().handleOpenURL(answer, &BQLAuthEngine::shared());
    }

    bool finished()
    {
        // Waits until at least one block has run; a second run is checked separately.
        return waitFor([this] { return outcome_.calls > 0; });
    }

    QUrl page_;
    QUrl cancelled_;
    Outcome outcome_;
};

TEST_F(BQLAuthEngineTest, EveryAllocationIsTheOneEngine)
{
    // Every call to shared returns one instance, whose QQ OAuth object carries the configured app
    // id and some redirect address.
    EXPECT_EQ(&BQLAuthEngine::shared(), &BQLAuthEngine::shared());
    EXPECT_EQ(BQLAuthEngine::shared().tencentOAuth().appId(), SdkKeys::qqAppId());
    EXPECT_FALSE(BQLAuthEngine::shared().tencentOAuth().redirectURI().isEmpty());
}

// The code for a token and the user's information, against WeChat's endpoints and their faults:
// every fault ends in the failure block with a message, and exactly one block runs.
TEST_F(BQLAuthEngineTest, TheWeChatExchangeEndsInExactlyOneBlock)
{
    struct Case
    {
        const char* fault; // nullptr for none
        const char* message;
    };
    // Each fault string goes to the sandbox after "--fault"; the message is the text the error
    // must contain.
    const Case cases[] = {
        {nullptr, nullptr},
        {"/sns/oauth2/access_token=status404", "(404)"},
        {"/sns/oauth2/access_token=notjson", "未能读取数据，因为它的格式不正确。"},
        {"/sns/oauth2/access_token=errcode", "invalid code (40029)"},
        {"/sns/userinfo=status404", "(404)"},
        {"/sns/userinfo=errcode", "invalid code (40029)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fault ? c.fault : "no fault");
        const SandboxProcess standIns(
            c.fault ? QStringList{QStringLiteral("--fault"), QString::fromLatin1(c.fault)} : QStringList{});
        ASSERT_TRUE(standIns.isListening());
        pointAt(standIns);
        // Resetting keeps the previous case's block runs out of this case's count.
        outcome_ = {};
        BQLAuthEngine::shared().authLoginWeChatWithSuccess(success(), failure());
        // The engine must open the authorize path on the configured WeChat base.
        EXPECT_EQ(page_.path(), QStringLiteral("/connect/oauth2/authorize"));
        const QUrl answer = personAnswer();
        ASSERT_TRUE(weChatAnswers(answer));
        ASSERT_TRUE(finished());
        EXPECT_EQ(outcome_.calls, 1);
        if (!c.message) {
            ASSERT_TRUE(outcome_.user);
            EXPECT_EQ(outcome_.user->value(QStringLiteral("nickname")).toString(), QStringLiteral("小雨"));
            EXPECT_TRUE(outcome_.user->value(QStringLiteral("openid")).toString().startsWith(u'o'));
        } else {
            ASSERT_TRUE(outcome_.error);
            // Every exchange fault is reported with code -1, whatever the HTTP status or service
            // error code.
            EXPECT_EQ(outcome_.error->code, -1);
            EXPECT_TRUE(outcome_.error->message.contains(QString::fromUtf8(c.message)))
                << outcome_.error->message.toStdString();
        }
        // The same answer again answers nobody: its state was used.
        EXPECT_FALSE(weChatAnswers(answer) && waitFor([this] { return outcome_.calls > 1; }, 300));
    }
}

// An answer without a code (refused, or cancelled) fails at once, with the cancel told apart.
TEST_F(BQLAuthEngineTest, AWeChatAnswerWithoutACodeFails)
{
    struct Case
    {
        const char* items;
        int code;
        const char* message;
    };
    // errCode=0 without a code still fails, reported with -1 and the generic message.
    for (const Case& c :
         {Case{"errCode=-2", -2, "你取消了登陆"}, Case{"errCode=-4", -4, "授权失败,详情参考授权错误码"},
          Case{"errCode=0", -1, "授权失败,详情参考授权错误码"}}) {
        SCOPED_TRACE(c.items);
        outcome_ = {};
        BQLAuthEngine::shared().authLoginWeChatWithSuccess(success(), failure());
        // Builds the answer without the sandbox: the page's redirect_uri with the chosen errCode
        // and the page's own state, so only the code is missing.
        QUrl answer =
            QUrl(QUrlQuery(page_).queryItemValue(QStringLiteral("redirect_uri"), QUrl::FullyDecoded));
        answer.setQuery(QString::fromLatin1(c.items) + QStringLiteral("&state=") +
                        QUrlQuery(page_).queryItemValue(QStringLiteral("state")));
        ASSERT_TRUE(weChatAnswers(answer));
        // No waiting: the failure block has already run inside handleOpenURL.
        ASSERT_EQ(outcome_.calls, 1);
        ASSERT_TRUE(outcome_.error);
        EXPECT_EQ(outcome_.error->code, c.code);
        EXPECT_EQ(outcome_.error->message, QString::fromUtf8(c.message));
    }
}

// QQ's grant: the open id is stored before the user's information comes, which then goes to the
// success block; a bad grant fails.
TEST_F(BQLAuthEngineTest, AQQSignInStoresTheOpenIdThenFetchesTheUser)
{
    const SandboxProcess standIns;
    ASSERT_TRUE(standIns.isListening());
    pointAt(standIns);
    BQLAuthEngine::shared().authLoginQQWithSuccess(success(), failure());
    const QUrl answer = personAnswer();
    // The open id comes from the answer itself; the stored one must match it when success runs.
    const QString openId = QUrlQuery(answer).queryItemValue(QStringLiteral("openid"));
    ASSERT_TRUE(QQApi::shared().handleOpenURL(answer));
    ASSERT_TRUE(finished());
    ASSERT_TRUE(outcome_.user);
    EXPECT_EQ(outcome_.storedOpenId, openId);
    EXPECT_EQ(outcome_.user->value(QStringLiteral("nickname")).toString(), QStringLiteral("企鹅小胖"));

    outcome_ = {};
    BQLAuthEngine::shared().authLoginQQWithSuccess(success(), failure());
    // The same kind of answer with access_token replaced by an unknown value; the library accepts
    // the URL, but the user fetch then fails.
    QUrl forged = personAnswer();
    QUrlQuery query(forged);
    query.removeAllQueryItems(QStringLiteral("access_token"));
    query.addQueryItem(QStringLiteral("access_token"), QStringLiteral("made-up"));
    forged.setQuery(query);
    ASSERT_TRUE(QQApi::shared().handleOpenURL(forged));
    ASSERT_TRUE(finished());
    ASSERT_TRUE(outcome_.error);
    EXPECT_EQ(outcome_.error->message, QStringLiteral("access token check failed"));
}
