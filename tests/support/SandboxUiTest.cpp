#include "support/SandboxUiTest.h"

#include "platform/foundation/Configuration.h"
#include "platform/net/ImageCache.h"

void SandboxUiTest::SetUp()
{
    UiTest::SetUp();
    ASSERT_TRUE(sandbox_.isListening()) << sandbox_.errorString().toStdString();
    Configuration::shared().set(QStringLiteral("baseUrl"), sandbox_.baseAddress());
    ImageCache::shared().clearMemory();
}
