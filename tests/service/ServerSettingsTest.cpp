/*
 * Checks when ServerSettings asks for the reduced interface. The extendreg key must be stored with
 * any value, even an empty one, and the stored check version must equal the running version. Each
 * row first clears both keys, so earlier rows leave nothing behind.
 */
#include "service/ServerSettings.h"

#include "platform/foundation/UserDefaults.h"
#include "support/AppTest.h"

class ServerSettingsTest : public AppTest
{
};

TEST_F(ServerSettingsTest, ReducedInterfaceNeedsExtendregAndTheRunningVersionUnderReview)
{
    struct Case
    {
        const char* extendreg; // nullptr: not stored
        const char* checkVersion;
        bool reduced;
    };
    // The running version is kept in a QByteArray so that constData stays valid for the whole
    // loop.
    const QByteArray running = ServerSettings::runningVersion().toUtf8();
    for (const Case& c :
         {Case{"1", running.constData(), true}, Case{"", running.constData(), true},
          Case{nullptr, running.constData(), false}, Case{"1", nullptr, false}, Case{"1", "0.0.1", false}}) {
        SCOPED_TRACE(testing::Message() << (c.extendreg ? c.extendreg : "(none)") << " / "
                                        << (c.checkVersion ? c.checkVersion : "(none)"));
        UserDefaults& defaults = UserDefaults::standardUserDefaults();
        defaults.removeObjectForKey(ServerSettings::kExtendreg);
        defaults.removeObjectForKey(ServerSettings::kCheckVersion);
        if (c.extendreg)
            defaults.setObject(QString::fromUtf8(c.extendreg), ServerSettings::kExtendreg);
        if (c.checkVersion)
            defaults.setObject(QString::fromUtf8(c.checkVersion), ServerSettings::kCheckVersion);
        EXPECT_EQ(ServerSettings::showsReducedInterface(), c.reduced);
    }
}
