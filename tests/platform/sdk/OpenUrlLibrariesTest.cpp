/*
 * Checks that WeChatApi and QQApi each take only URLs of their own scheme. WeChat takes only the
 * scheme of the app id it registered, and QQ takes a tencent scheme.
 */
#include "platform/sdk/QQApi.h"
#include "platform/sdk/WeChatApi.h"

#include <gtest/gtest.h>

TEST(OpenUrlLibraries, EachLibraryTakesOnlyAddressesOfItsOwnScheme)
{
    WeChatApi::shared().registerApp(QStringLiteral("wxAB12cd34ef56ab78"));
    struct Case
    {
        const char* url;
        bool weChat;
        bool qq;
    };
    // The first scheme differs from the registered id only by case and is still taken. Another wx
    // id and an https address are refused by both.
    for (const Case& c :
         {Case{"wxab12cd34ef56ab78://oauth?code=1", true, false},
          Case{"wx0000000000000000://oauth", false, false}, Case{"tencent1105012345://qzapp", false, true},
          Case{"https://example.com/", false, false}}) {
        SCOPED_TRACE(c.url);
        const QUrl url(QString::fromUtf8(c.url));
        EXPECT_EQ(WeChatApi::shared().handleOpenURL(url, nullptr), c.weChat);
        EXPECT_EQ(QQApi::shared().handleOpenURL(url), c.qq);
    }
}
