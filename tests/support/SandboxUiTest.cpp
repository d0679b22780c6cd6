/*
 * Prepares each sandbox screen test by pointing the client's base address at the sandbox process
 * and emptying the in-memory image cache. It also offers helpers that register every subsystem's
 * scenes and log in by waiting on the shared network API.
 */
#include "support/SandboxUiTest.h"

#include "account/AccountScenes.h"
#include "catalogue/CatalogueScenes.h"
#include "earnings/EarningsScenes.h"
#include "platform/foundation/Configuration.h"
#include "platform/net/ImageCache.h"
#include "promotions/PromotionsScenes.h"
#include "service/JsonValue.h"
#include "service/Times.h"
#include "service/XYNetworkAPI.h"

void SandboxUiTest::SetUp()
{
    UiTest::SetUp();
    // A sandbox that failed to listen ends SetUp here, before any address is set, and the
    // process's error text is the failure message.
    ASSERT_TRUE(sandbox_.isListening()) << sandbox_.errorString().toStdString();
    Configuration::shared().set(QStringLiteral("baseUrl"), sandbox_.baseAddress());
    ImageCache::shared().clearMemory();
}

void SandboxUiTest::registerEveryScene()
{
    registerCatalogueScenes();
    registerAccountScenes();
    registerEarningsScenes();
    registerPromotionsScenes();
}

QString SandboxUiTest::logIn(const QString& phone, const QString& password)
{
    QString token;
    bool done = false;
    const QVariantMap fields = Times::signedFields(
        {{QStringLiteral("username"), phone}, {QStringLiteral("pwd"), Times::md5(password)}});
    XYNetworkAPI::sharedManager().postResultWithParameter(
        fields, QStringLiteral("act=api&ctrl=login"),
        [&](const JsonValue& reply) {
            token = reply[QStringLiteral("data")][QStringLiteral("token")].text();
            done = true;
        },
        [&](const QString&) { done = true; });
    // The reply comes through the event loop, so both callbacks set done; after a failure the
    // token stays empty.
    waitFor([&] { return done; });
    return token;
}
