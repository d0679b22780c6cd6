/*
 * Checks that invitationLink appends the invitation page's query to the configured baseUrl,
 * filling name and tid from the cached profile in UserDefaults and writing (null) for each one
 * while it is unset.
 */
#include "service/InvitationLink.h"

#include "platform/foundation/Configuration.h"
#include "platform/foundation/UserDefaults.h"
#include "support/AppTest.h"

class InvitationLinkTest : public AppTest
{
};

TEST_F(InvitationLinkTest, FillsTheCachedProfileOrNull)
{
    Configuration::shared().set(QStringLiteral("baseUrl"), QStringLiteral("http://127.0.0.1:8610/?"));
    EXPECT_EQ(
        invitationLink(),
        QStringLiteral("http://127.0.0.1:8610/?mod=wap&act=other&ctrl=invfriends1&name=(null)&tid=(null)"));
    UserDefaults::standardUserDefaults().setObject(QStringLiteral("省钱达人"), QStringLiteral("nickname"));
    UserDefaults::standardUserDefaults().setObject(QStringLiteral("1024"), QStringLiteral("tid"));
    EXPECT_EQ(
        invitationLink(),
        QStringLiteral("http://127.0.0.1:8610/?mod=wap&act=other&ctrl=invfriends1&name=省钱达人&tid=1024"));
}
