/*
 * Tests QJCheckVersionUpdate: first its version comparison and release-note splitting as pure
 * functions, then full checks against a scripted store lookup. The fixture sets the lookup
 * address, the app id 123 and the running version 1.0.0. It also sends the http, https, itms-apps,
 * file and javascript schemes to a recording opener, so no address really opens. Each check
 * creates a checker, starts it, waits until the checker deletes itself, then advances past the
 * card's drop-in. The last announced store version is kept in user defaults, so repeated checks in
 * one test see the earlier ones.
 */
#include "app/QJCheckVersionUpdate.h"

#include "UrlOpener.h"
#include "app/QJVersionUpdateVIew.h"
#include "platform/foundation/Configuration.h"
#include "platform/foundation/UserDefaults.h"
#include "platform/ui/TiltedSnapshot.h"
#include "platform/ui/Window.h"
#include "service/ServerSettings.h"
#include "support/ScriptedServer.h"
#include "support/UiTest.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QUrl>
#include <QtMath>

TEST(QJCheckVersionUpdate, VersionLessThanMeansTheStoreOffersNothingNewer)
{
    struct Case
    {
        const char* base;
        const char* store;
        bool nothingNewer;
    };
    // True means the store has nothing newer. The table pins the edge cases: 1.10 is newer than
    // 1.9 and 10.0 newer than 2.0. 1.0.0 counts as newer than 1.0, and 1.1 as newer than 1.01. An
    // empty store version offers nothing, while any store version beats an empty base.
    for (const Case& c :
         {Case{"1.0.0", "1.0.0", true}, Case{"1.0.1", "1.0.0", true}, Case{"1.0.0", "1.0.1", false},
          Case{"1.9", "1.10", false}, Case{"1.10", "1.9", true}, Case{"2.0", "10.0", false},
          Case{"1.0", "1.0.0", false}, Case{"1.0.0", "1.0", true}, Case{"1.01", "1.1", false},
          Case{"", "1.0", false}, Case{"1.0", "", true}, Case{"1.0a", "1.0b", false}}) {
        SCOPED_TRACE(std::string(c.base) + " vs " + c.store);
        EXPECT_EQ(
            QJCheckVersionUpdate::versionlessthan(QString::fromLatin1(c.base), QString::fromLatin1(c.store)),
            c.nothingNewer);
    }
}

TEST(QJCheckVersionUpdate, SeparatesReleaseNotesAtEveryNewline)
{
    // Every newline splits, so a blank line becomes an empty row, and an empty string still gives
    // one empty row.
    EXPECT_EQ(QJCheckVersionUpdate::separateToRow(QStringLiteral("修复闪退\n\n优化速度")),
              (QStringList{QStringLiteral("修复闪退"), QString(), QStringLiteral("优化速度")}));
    EXPECT_EQ(QJCheckVersionUpdate::separateToRow(QString()), QStringList{QString()});
}

// A running 1.0.0 asks a scripted store about the app "123" and records the addresses it opens.
class VersionCheckTest : public UiTest
{
protected:
    void SetUp() override
    {
        UiTest::SetUp();
        Configuration::shared().set(QJCheckVersionUpdate::kStoreLookupSetting, server_.baseUrl());
        defaults().setObject(QStringLiteral("123"), ServerSettings::kAppleAppID);
        QCoreApplication::setApplicationVersion(QStringLiteral("1.0.0"));
        // These schemes go to the recording opener, so no real browser or store opens, and the
        // disallowed schemes can be shown never to reach it.
        for (const char* scheme : {"http", "https", "itms-apps", "file", "javascript"})
            QDesktopServices::setUrlHandler(QString::fromLatin1(scheme), &opener_, "record");
    }

    void TearDown() override
    {
        for (const char* scheme : {"http", "https", "itms-apps", "file", "javascript"})
            QDesktopServices::unsetUrlHandler(QString::fromLatin1(scheme));
        // Restores the build's version, since the application version is process-wide and other
        // tests read it.
        QCoreApplication::setApplicationVersion(QStringLiteral(REBATE_APP_VERSION));
        UiTest::TearDown();
    }

    static UserDefaults& defaults() { return UserDefaults::standardUserDefaults(); }

    void storeAnswers(const QByteArray& body, int status = 200)
    {
        // Replaces the scripted reply for the lookup request, with status 200 unless another is
        // given.
        server_.setReply(kLookup, ScriptedServer::Reply::json(body, status));
    }

    // Runs one check to its end and lets the card finish dropping in.
    void check()
    {
        startCheck();
        advance(QJVersionUpdateVIew::kRockMs);
    }

    void startCheck()
    {
        // The QPointer turns null once the checker deletes itself, which is how startCheck knows
        // one check has ended.
        QPointer<QJCheckVersionUpdate> checker = new QJCheckVersionUpdate(&window());
        checker->showAlertView();
        ASSERT_TRUE(waitFor([&] { return checker.isNull(); }));
    }

    bool cardShown() const { return shows(QStringLiteral("软件更新提示")); }

    static QByteArray offer(const char* version)
    {
        // Builds a one-result lookup answer whose notes hold two lines, which the card shows as
        // separate rows.
        return QByteArrayLiteral(R"({"resultCount":1,"results":[{"version":")") + version +
               QByteArrayLiteral(R"(","releaseNotes":"修复了已知问题\n优化了启动速度"}]})");
    }

    static inline const QString kLookup = QStringLiteral("lookup?id=123");
    ScriptedServer server_;
    UrlOpener opener_;
};

TEST_F(VersionCheckTest, AnnouncesANewerStoreVersionOnceWithItsNotes)
{
    storeAnswers(offer("1.1.0"));
    check();
    // Each check makes exactly one GET to lookup?id=123, and the announced version is remembered
    // under kVersionUpdateNotice.
    ASSERT_EQ(server_.requestCount(), 1);
    EXPECT_EQ(server_.requests().first().method, QByteArray("GET"));
    EXPECT_EQ(server_.requests().first().requestString, kLookup);
    EXPECT_TRUE(cardShown());
    EXPECT_TRUE(shows(QStringLiteral("版本:1.1.0")));
    EXPECT_TRUE(shows(QStringLiteral("修复了已知问题")));
    EXPECT_TRUE(shows(QStringLiteral("优化了启动速度")));
    EXPECT_EQ(defaults().stringForKey(QJCheckVersionUpdate::kVersionUpdateNotice), QStringLiteral("1.1.0"));

    // 稍后提醒 slides the card away over kSlideMs and removes the dimming backView with it.
    ASSERT_TRUE(tapButton(QStringLiteral("稍后提醒")));
    advance(QJVersionUpdateVIew::kSlideMs);
    processEvents();
    EXPECT_FALSE(cardShown());
    EXPECT_EQ(findVisible(QStringLiteral("backView")), nullptr);

    // The remembered 1.1.0 suppresses a second card for the same version, while a newer 1.2.0 is
    // announced again.
    check();
    EXPECT_FALSE(cardShown()) << "the same version again";
    storeAnswers(offer("1.2.0"));
    check();
    EXPECT_TRUE(shows(QStringLiteral("版本:1.2.0")));
}

TEST_F(VersionCheckTest, TheCardRocksAsItDropsInAndSettlesUpright)
{
    storeAnswers(offer("1.1.0"));
    startCheck();
    auto* card = window().findChild<QJVersionUpdateVIew*>();
    ASSERT_NE(card, nullptr);
    QPointer<TiltedSnapshot> tilt = window().findChild<TiltedSnapshot*>();
    ASSERT_FALSE(tilt.isNull());
    // During the drop a TiltedSnapshot picture stands in for the card. It is tilted right by pi/64
    // at the start and past -pi/128 a third of the way in. It is deleted once the rock ends, so
    // the real card shows upright.
    EXPECT_FALSE(card->isVisible()) << "its tilted picture stands in for it";
    EXPECT_NEAR(tilt->angle(), M_PI / 64, 1e-6) << "tilted right as it starts";

    advance(QJVersionUpdateVIew::kRockMs / 3);
    EXPECT_LT(tilt->angle(), -M_PI / 128) << "then left";
    EXPECT_TRUE(tilt->geometry().contains(card->geometry())) << "following the card down";
    advance(QJVersionUpdateVIew::kRockMs);
    processEvents();
    EXPECT_TRUE(tilt.isNull());
    EXPECT_TRUE(card->isVisible()) << "upright, itself again";
}

TEST_F(VersionCheckTest, TheBackdropDimsTheScreenBehindTheCardByHalf)
{
    auto* screen = new QWidget(&window());
    screen->setAutoFillBackground(true);
    QPalette white = screen->palette();
    white.setColor(QPalette::Window, Qt::white);
    screen->setPalette(white);
    screen->setGeometry(window().rect());
    screen->show();
    screen->lower();
    storeAnswers(offer("1.1.0"));
    check();
    // A pixel near the bottom-left corner lies outside the card; white dimmed by half gives red of
    // about 127 and stays opaque.
    const QColor behind = window().grab().toImage().pixelColor(5, window().height() - 20);
    EXPECT_NEAR(behind.red(), 127, 2);
    EXPECT_EQ(behind.alpha(), 255);
}

TEST_F(VersionCheckTest, NoCardForAVersionThatIsNotNewer)
{
    for (const char* version : {"1.0.0", "0.9.9"}) {
        SCOPED_TRACE(version);
        storeAnswers(offer(version));
        check();
        EXPECT_FALSE(cardShown());
    }
    // Versions that are not newer are not remembered either.
    EXPECT_FALSE(defaults().hasKey(QJCheckVersionUpdate::kVersionUpdateNotice));
}

TEST_F(VersionCheckTest, BadOrMissingRepliesDoNothing)
{
    // A notice that is already stored must survive every bad reply, which the check after the loop
    // confirms.
    defaults().setObject(QStringLiteral("1.0.5"), QJCheckVersionUpdate::kVersionUpdateNotice);
    struct Case
    {
        QByteArray body;
        int status;
    };
    // No card shows for any of these: text that is not JSON, an empty body, empty or non-array
    // results, and a null or non-string version. The same holds for a top-level array, a result
    // without a version, and a newer version sent with status 500.
    for (const Case& c : {Case{"not json", 200}, Case{"", 200}, Case{R"({"results":[]})", 200},
                          Case{R"({"results":{}})", 200}, Case{R"({"results":[null]})", 200},
                          Case{R"({"results":[{"version":2}]})", 200}, Case{R"([1,2])", 200},
                          Case{R"({"results":[{"releaseNotes":"x"}]})", 200}, Case{offer("9.0"), 500}}) {
        SCOPED_TRACE(c.body.toStdString());
        storeAnswers(c.body, c.status);
        check();
        EXPECT_FALSE(cardShown());
    }
    EXPECT_EQ(defaults().stringForKey(QJCheckVersionUpdate::kVersionUpdateNotice), QStringLiteral("1.0.5"));
}

TEST_F(VersionCheckTest, UpdateOpensTheStoredStoreAddressAndKeepsTheCard)
{
    defaults().setObject(QStringLiteral("https://store.example/app/123"), ServerSettings::kAppStoreUrl);
    storeAnswers(offer("1.1.0"));
    check();
    ASSERT_TRUE(tapButton(QStringLiteral("立即更新")));
    // The tap opens the address stored under kAppStoreUrl exactly once and leaves the card on
    // screen.
    EXPECT_EQ(opener_.opened, QList<QUrl>{QUrl(QStringLiteral("https://store.example/app/123"))});
    EXPECT_TRUE(cardShown());
}

TEST_F(VersionCheckTest, NeverOffersTheVersionAlreadyRunning)
{
    // Running 1.1.0 with 1.0.0 remembered, neither the running version nor an older one is
    // offered, but 1.2.0 is.
    QCoreApplication::setApplicationVersion(QStringLiteral("1.1.0"));
    defaults().setObject(QStringLiteral("1.0.0"), QJCheckVersionUpdate::kVersionUpdateNotice);
    for (const char* version : {"1.1.0", "1.0.5"}) {
        SCOPED_TRACE(version);
        storeAnswers(offer(version));
        check();
        EXPECT_FALSE(cardShown());
    }
    storeAnswers(offer("1.2.0"));
    check();
    EXPECT_TRUE(shows(QStringLiteral("版本:1.2.0")));
}

TEST_F(VersionCheckTest, UpdateOpensOnlyWebAddresses)
{
    storeAnswers(offer("1.1.0"));
    check();
    struct Case
    {
        const char* address;
        bool opens;
    };
    // Only http and https open, in either case. Other schemes, an empty string and an address
    // without a scheme open nothing, and the same card is tapped again in every round.
    for (const Case& c :
         {Case{"https://store.example/app/123", true}, Case{"HTTP://store.example/app", true},
          Case{"itms-apps://itunes.apple.com/app/id123", false}, Case{"file:///etc/passwd", false},
          Case{"javascript:alert(1)", false}, Case{"", false}, Case{"store.example/app", false}}) {
        SCOPED_TRACE(c.address);
        opener_.opened.clear();
        defaults().setObject(QString::fromLatin1(c.address), ServerSettings::kAppStoreUrl);
        ASSERT_TRUE(tapButton(QStringLiteral("立即更新")));
        EXPECT_EQ(opener_.opened.size(), c.opens ? 1 : 0);
    }
}
