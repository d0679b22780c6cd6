/*
 * Starts a sandbox server whose store offers version 1.1.0 and points the app's baseUrl at it. It
 * then runs the launch overlay through its hold and fade and checks the follow-up. The app should
 * ask the lookup endpoint about the stored app id, then show the update view with the newer
 * version.
 */
#include "app/CoreLaunchLite.h"
#include "app/QJVersionUpdateVIew.h"
#include "platform/foundation/Configuration.h"
#include "platform/foundation/UserDefaults.h"
#include "platform/ui/Window.h"
#include "service/ServerSettings.h"
#include "support/SandboxProcess.h"
#include "support/UiTest.h"

#include <QPixmap>

using VersionCheckSandboxTest = UiTest;

// rebate-sandbox offers 1.1.0 in its store; the running app is 1.0.0.
TEST_F(VersionCheckSandboxTest, TheEndOfTheLaunchOverlayAnnouncesTheNewerStoreVersion)
{
    SandboxProcess sandbox({QStringLiteral("--store-version"), QStringLiteral("1.1.0")});
    ASSERT_TRUE(sandbox.isListening()) << sandbox.errorString().toStdString();
    Configuration::shared().set(QStringLiteral("baseUrl"), sandbox.baseAddress());
    UserDefaults::standardUserDefaults().setObject(QStringLiteral("1165813745"), ServerSettings::kAppleAppID);

    auto* launch = new CoreLaunchLite(&window());
    launch->animWithWindow(&window(), QPixmap());
    // The version check is expected only once the overlay's hold and fade have both elapsed.
    advance(CoreLaunchLite::kHoldMs + CoreLaunchLite::kFadeMs);
    ASSERT_TRUE(sandbox.waitForRequestLog(QStringLiteral("GET /lookup?id=1165813745 200")));
    // The update view appears only after the lookup reply, so it is polled for. Its rocking
    // animation is then run to the end before any text is read.
    ASSERT_TRUE(waitFor([this] { return window().findChild<QJVersionUpdateVIew*>() != nullptr; }));
    advance(QJVersionUpdateVIew::kRockMs);
    EXPECT_TRUE(shows(QStringLiteral("软件更新提示")));
    EXPECT_TRUE(shows(QStringLiteral("版本:1.1.0")));
}
