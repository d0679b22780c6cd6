/*
 * Checks that SandboxDatabase::open leaves its file readable and writable by the owner alone, both
 * when it creates the file and when it finds it with wider rights.
 */
#include "sandbox/data/SandboxDatabase.h"

#include "support/AppTest.h"

#include <QDir>
#include <QFile>
#include <string>

namespace {
constexpr QFileDevice::Permissions kOwnerReadWrite = QFileDevice::ReadOwner | QFileDevice::WriteOwner;

// "600", as "chmod" writes it.
std::string octal(QFileDevice::Permissions permissions)
{
    // Qt keeps owner rights at bits 12 to 14, group rights at 4 to 6 and other rights at 0 to 2;
    // ReadOwner | WriteOwner is 0x6000, which gives 6, 0 and 0, that is "600".
    const int bits = permissions.toInt();
    return std::to_string((bits >> 12) & 7) + std::to_string((bits >> 4) & 7) + std::to_string(bits & 7);
}
} // namespace

class SandboxDatabaseTest : public AppTest
{
protected:
    QString path() const { return QDir(dataDir()).filePath(QStringLiteral("sandbox.sqlite")); }

    void open()
    {
        // The object lives only inside this call, so each open() starts a new SandboxDatabase on
        // the same path.
        SandboxDatabase database;
        QString error;
        ASSERT_TRUE(database.open(path(), &error)) << error.toStdString();
    }

    std::string mode() const { return octal(QFile::permissions(path())); }
};

// The file holds password and token digests.
TEST_F(SandboxDatabaseTest, FileIsOwnerOnlyWhenCreatedAndWhenFoundWithWiderRights)
{
    open();
    EXPECT_EQ(mode(), "600");

    // These read as 644, 602 and 700: group and other may read, other may write, and the owner may
    // execute.
    for (const QFileDevice::Permissions wider :
         {kOwnerReadWrite | QFileDevice::ReadGroup | QFileDevice::ReadOther,
          kOwnerReadWrite | QFileDevice::WriteOther, kOwnerReadWrite | QFileDevice::ExeOwner}) {
        SCOPED_TRACE(octal(wider));
        ASSERT_TRUE(QFile::setPermissions(path(), wider));
        open();
        EXPECT_EQ(mode(), "600");
    }
}
