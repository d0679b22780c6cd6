#include "sandbox/data/SandboxDatabase.h"

#include "support/AppTest.h"

#include <QDir>
#include <QFile>

namespace {
constexpr QFileDevice::Permissions kOwnerReadWrite = QFileDevice::ReadOwner | QFileDevice::WriteOwner;
constexpr QFileDevice::Permissions kOthers = QFileDevice::ReadGroup | QFileDevice::WriteGroup |
                                             QFileDevice::ExeGroup | QFileDevice::ReadOther |
                                             QFileDevice::WriteOther | QFileDevice::ExeOther;
} // namespace

class SandboxDatabaseTest : public AppTest
{
protected:
    QString path() const { return QDir(dataDir()).filePath(QStringLiteral("sandbox.sqlite")); }

    void open()
    {
        SandboxDatabase database;
        QString error;
        ASSERT_TRUE(database.open(path(), &error)) << error.toStdString();
    }

    QFileDevice::Permissions permissions() const { return QFile::permissions(path()); }
};

// The file holds password and token digests.
TEST_F(SandboxDatabaseTest, FileIsOwnerOnlyWhenCreatedAndWhenFoundWithWiderRights)
{
    open();
    EXPECT_EQ(permissions() & kOwnerReadWrite, kOwnerReadWrite);
    EXPECT_EQ(permissions() & kOthers, QFileDevice::Permissions());

    ASSERT_TRUE(QFile::setPermissions(path(), kOwnerReadWrite | QFileDevice::ReadGroup |
                                                  QFileDevice::ReadOther | QFileDevice::WriteOther));
    open();
    EXPECT_EQ(permissions() & kOwnerReadWrite, kOwnerReadWrite);
    EXPECT_EQ(permissions() & kOthers, QFileDevice::Permissions());
}
