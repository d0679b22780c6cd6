#include "platform/foundation/Configuration.h"
#include "platform/foundation/UserDefaults.h"
#include "service/JsonValue.h"
#include "service/LoginToken.h"
#include "service/Times.h"
#include "service/XYNetworkAPI.h"
#include "support/ScriptedServer.h"
#include "support/UiTest.h"

#include <QFileInfo>

// What a login leaves behind: the token in the owner's defaults file only, nothing of the form in
// the log.
class LoginSecretsTest : public UiTest
{
protected:
    void SetUp() override
    {
        UiTest::SetUp();
        Configuration::shared().set(QStringLiteral("baseUrl"), server.baseUrl());
    }

    ScriptedServer server;
};

TEST_F(LoginSecretsTest, TheTokenStaysInTheOwnersDefaultsFileAndNoFormReachesTheLog)
{
    const QString phone = QStringLiteral("13912345678");
    const QString pwd = Times::md5(QStringLiteral("secret-pw"));
    const QString token = QStringLiteral("tk-7f3e9a");
    server.setReply(QStringLiteral("act=api&ctrl=login"),
                    ScriptedServer::Reply::json(R"({"success":1,"data":{"token":"tk-7f3e9a"}})"));
    bool answered = false;
    XYNetworkAPI::sharedManager().postResultWithParameter(
        Times::signedFields({{QStringLiteral("username"), phone}, {QStringLiteral("pwd"), pwd}}),
        QStringLiteral("act=api&ctrl=login"),
        [&](const JsonValue& reply) {
            LoginToken::store(reply[QStringLiteral("data")][QStringLiteral("token")].text());
            answered = true;
        },
        [&](const QString&) { answered = true; });
    ASSERT_TRUE(waitFor([&] { return answered; }));
    ASSERT_EQ(LoginToken::read(), token);

    const QFileInfo file(UserDefaults::standardUserDefaults().filePath());
    EXPECT_EQ(file.permissions() & ~(QFileDevice::ReadUser | QFileDevice::WriteUser),
              QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    for (const QString& secret : {phone, pwd, token}) {
        SCOPED_TRACE(secret.toStdString());
        EXPECT_FALSE(logContains(secret)) << logLines().join(u'\n').toStdString();
    }
}
