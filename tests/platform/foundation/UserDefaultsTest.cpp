/*
 * Tests the persistent key-value store kept as defaults.json under the test's data directory.
 * Typed values must round-trip through a fresh instance, reads of missing or mismatched kinds give
 * empty values, and storing a null value deletes the key. Changes are batched so the file is
 * rewritten once at the end of an event-loop turn, while synchronize forces the pending write at
 * once. Further cases check that unchanged writes leave the file alone, that the file is
 * owner-only, and that a damaged or unreadable file is logged or set aside so the store starts
 * empty.
 */
#include "platform/foundation/UserDefaults.h"

#include "support/AppTest.h"

#include <QDir>
#include <QFile>
#include <functional>
#include <sys/stat.h>

class UserDefaultsTest : public AppTest
{
protected:
    // Each save replaces the file with a new one, so its inode tells whether it was written.
    static ino_t fileId(const QString& path)
    {
        struct stat info
        {
        };
        return ::stat(QFile::encodeName(path).constData(), &info) == 0 ? info.st_ino : 0;
    }
};

TEST_F(UserDefaultsTest, TypedValuesSurviveARestart)
{
    {
        // Neither processEvents nor synchronize runs before this instance is destroyed, so the
        // values must reach the file by its destruction for the reopened instance to read them.
        UserDefaults defaults(dataDir());
        defaults.setObject(QStringLiteral("abc"), QStringLiteral("accessToken"));
        defaults.setObject(180.0, QStringLiteral("height"));
        defaults.setObject(true, QStringLiteral("flag"));
        // The embedded zero and 0xff bytes check that binary data survives the JSON file
        // unchanged.
        defaults.setObject(QByteArray("\x00\x01\xff", 3), QStringLiteral("blob"));
        defaults.setObject(QVariantList{1, QStringLiteral("two")}, QStringLiteral("list"));
        defaults.setObject(QVariantMap{{QStringLiteral("k"), QStringLiteral("v")}}, QStringLiteral("map"));
    }
    UserDefaults reopened(dataDir());
    EXPECT_EQ(reopened.stringForKey(QStringLiteral("accessToken")), QStringLiteral("abc"));
    EXPECT_DOUBLE_EQ(reopened.floatForKey(QStringLiteral("height")), 180.0);
    EXPECT_TRUE(reopened.boolForKey(QStringLiteral("flag")));
    EXPECT_EQ(reopened.dataForKey(QStringLiteral("blob")), QByteArray("\x00\x01\xff", 3));
    EXPECT_EQ(reopened.arrayForKey(QStringLiteral("list")).size(), 2);
    EXPECT_EQ(reopened.dictionaryForKey(QStringLiteral("map")).value(QStringLiteral("k")),
              QStringLiteral("v"));
}

TEST_F(UserDefaultsTest, ReadsOfMissingOrOtherKindsGiveEmptyValues)
{
    UserDefaults defaults(dataDir());
    defaults.setObject(QVariantList{1}, QStringLiteral("list"));
    defaults.setObject(5, QStringLiteral("number"));
    EXPECT_TRUE(defaults.stringForKey(QStringLiteral("missing")).isNull());
    // A list read as a string gives a null string, while the number 5 converts to "5": only kinds
    // that convert become strings.
    EXPECT_TRUE(defaults.stringForKey(QStringLiteral("list")).isNull());
    EXPECT_EQ(defaults.stringForKey(QStringLiteral("number")), QStringLiteral("5"));
    EXPECT_EQ(defaults.integerForKey(QStringLiteral("missing")), 0);
    EXPECT_TRUE(defaults.dictionaryForKey(QStringLiteral("list")).isEmpty());
}

TEST_F(UserDefaultsTest, StoringNothingRemovesTheKey)
{
    UserDefaults defaults(dataDir());
    defaults.setObject(QStringLiteral("x"), QStringLiteral("checkVersion"));
    defaults.setObject(QVariant(), QStringLiteral("checkVersion"));
    EXPECT_FALSE(defaults.hasKey(QStringLiteral("checkVersion")));
    defaults.setObject(QStringLiteral("x"), QStringLiteral("checkVersion"));
    // A QVariant holding nullptr also counts as nothing. synchronize then writes the removal, and
    // a new instance confirms it reached the file.
    defaults.setObject(QVariant::fromValue(nullptr), QStringLiteral("checkVersion"));
    ASSERT_TRUE(defaults.synchronize());
    EXPECT_FALSE(UserDefaults(dataDir()).hasKey(QStringLiteral("checkVersion")));
}

TEST_F(UserDefaultsTest, TheChangesOfOneTurnReachTheFileOnceAtItsEnd)
{
    UserDefaults defaults(dataDir());
    defaults.setObject(QStringLiteral("first"), QStringLiteral("nickname"));
    // This lets the first change's write happen, so that written records the file as it stands
    // after it.
    processEvents();
    const QString path = defaults.filePath();
    const ino_t written = fileId(path);
    ASSERT_NE(written, ino_t{0});

    // Seventeen sets and one removal in the same turn must leave the file untouched until the turn
    // ends, while reads already see the new values.
    for (int i = 0; i < 17; ++i)
        defaults.setObject(QStringLiteral("v%1").arg(i), QStringLiteral("key%1").arg(i));
    defaults.removeObjectForKey(QStringLiteral("nickname"));
    EXPECT_EQ(fileId(path), written) << "written before the turn ended";
    EXPECT_EQ(defaults.stringForKey(QStringLiteral("key16")), QStringLiteral("v16"));

    // The end of the turn writes a new file once, and the reopened store holds every change.
    processEvents();
    EXPECT_NE(fileId(path), written);
    UserDefaults reopened(dataDir());
    EXPECT_EQ(reopened.stringForKey(QStringLiteral("key0")), QStringLiteral("v0"));
    EXPECT_EQ(reopened.stringForKey(QStringLiteral("key16")), QStringLiteral("v16"));
    EXPECT_FALSE(reopened.hasKey(QStringLiteral("nickname")));
}

TEST_F(UserDefaultsTest, StoringWhatIsHeldOrRemovingWhatIsMissingWritesNothing)
{
    UserDefaults defaults(dataDir());
    defaults.setObject(QStringLiteral("省钱达人"), QStringLiteral("nickname"));
    defaults.setObject(true, QStringLiteral("loaded"));
    ASSERT_TRUE(defaults.synchronize());
    // This is the inode after the explicit save; a second instance storing equal values must not
    // replace that file.
    const ino_t written = fileId(defaults.filePath());

    UserDefaults reopened(dataDir());
    reopened.setObject(QStringLiteral("省钱达人"), QStringLiteral("nickname"));
    reopened.setObject(true, QStringLiteral("loaded"));
    reopened.removeObjectForKey(QStringLiteral("missing"));
    processEvents();
    EXPECT_EQ(fileId(defaults.filePath()), written);

    // The same figure as another kind is a change: it is kept as given.
    reopened.setObject(1, QStringLiteral("loaded"));
    processEvents();
    EXPECT_NE(fileId(defaults.filePath()), written);
}

TEST_F(UserDefaultsTest, FileIsReadableOnlyByItsOwner)
{
    UserDefaults defaults(dataDir());
    defaults.setObject(QStringLiteral("secret"), QStringLiteral("accessToken"));
    ASSERT_TRUE(defaults.synchronize());
    // Group and others must have neither read nor write permission, and the owner must at least be
    // able to read.
    const QFileDevice::Permissions permissions = QFile(defaults.filePath()).permissions();
    EXPECT_TRUE(permissions.testFlag(QFileDevice::ReadOwner));
    EXPECT_FALSE(permissions & (QFileDevice::ReadGroup | QFileDevice::ReadOther | QFileDevice::WriteGroup |
                                QFileDevice::WriteOther));
}

TEST_F(UserDefaultsTest, DamagedFileIsSetAsideAndTheStoreStartsEmpty)
{
    const QString path = QDir(dataDir()).filePath(QStringLiteral("defaults.json"));
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        // Truncated JSON, so parsing the file fails.
        file.write("{\"accessToken\": \"abc\", trunc");
    }
    UserDefaults defaults(dataDir());
    EXPECT_FALSE(defaults.hasKey(QStringLiteral("accessToken")));
    // The damaged file is kept beside the store under a name matching this pattern, and exactly
    // one such copy must exist.
    const QStringList aside = QDir(dataDir()).entryList({QStringLiteral("defaults.json.damaged-*")});
    EXPECT_EQ(aside.size(), 1);
    // The next save must then create a fresh defaults.json that reads back.
    defaults.setObject(QStringLiteral("new"), QStringLiteral("accessToken"));
    ASSERT_TRUE(defaults.synchronize());
    EXPECT_EQ(UserDefaults(dataDir()).stringForKey(QStringLiteral("accessToken")), QStringLiteral("new"));
}

TEST_F(UserDefaultsTest, UnreadableFileIsLoggedByNameAndTheStoreStartsEmpty)
{
    struct Case
    {
        const char* name;
        std::function<bool(const QString& path)> spoil;
    };
    const auto writes = [](const QByteArray& bytes) {
        return [bytes](const QString& path) {
            QFile file(path);
            return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
        };
    };
    // A folder at the file's path makes opening fail; the other two cases parse as bad JSON, or as
    // JSON whose top level is not an object.
    const Case cases[] = {
        {"a folder in its place", [](const QString& path) { return QDir().mkpath(path); }},
        {"not JSON", writes("{\"accessToken\": \"abc\", trunc")},
        {"JSON but no object", writes("[\"accessToken\"]")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case gets its own folder, named after the case, so the three spoiled files never
        // meet.
        const QString folder = QDir(dataDir()).filePath(QString::fromUtf8(c.name));
        const QString path = QDir(folder).filePath(QStringLiteral("defaults.json"));
        ASSERT_TRUE(QDir().mkpath(folder));
        ASSERT_TRUE(c.spoil(path));

        UserDefaults defaults(folder);

        EXPECT_FALSE(defaults.hasKey(QStringLiteral("accessToken")));
        // The log must name the file's full path for every kind of failure.
        EXPECT_TRUE(logContains(path));
    }
}
