/*
 * Opens a SandboxContext on a sandbox folder under the test data directory and checks its Accounts
 * store. The seeded demo user logs in with the MD5 digest of its password or with its token. The
 * database holds neither that digest nor the token in clear. Reopening the folder keeps added
 * users and seeds no second demo user. column() runs a raw SELECT on the context's database and
 * returns its first column as strings.
 */
#include "sandbox/core/SandboxContext.h"
#include "sandbox/data/Schema.h"
#include "service/Times.h"
#include "support/AppTest.h"

#include <QSqlQuery>

class AccountsTest : public AppTest
{
protected:
    std::unique_ptr<SandboxContext> openContext()
    {
        auto context = std::make_unique<SandboxContext>(dataDir() + QStringLiteral("/sandbox"));
        QString error;
        // A failed open is reported with its error text, but the context is still returned.
        EXPECT_TRUE(context->open(&error)) << error.toStdString();
        return context;
    }

    static QStringList column(SandboxContext& context, const QString& select)
    {
        QSqlQuery query(context.database().handle());
        EXPECT_TRUE(query.exec(select));
        QStringList values;
        while (query.next())
            values.append(query.value(0).toString());
        return values;
    }
};

TEST_F(AccountsTest, DemoUserLogsInWithTheDigestOfItsPasswordAndItsToken)
{
    auto context = openContext();
    Accounts& accounts = context->accounts();
    const QString phone = QString::fromLatin1(kDemoPhone);

    const auto byLogin = accounts.userForLogin(phone, Times::md5(QStringLiteral("123456")));
    ASSERT_TRUE(byLogin);
    EXPECT_EQ(byLogin->nickname, QStringLiteral("省钱达人"));
    const auto byToken = accounts.userForToken(QString::fromLatin1(kDemoToken));
    ASSERT_TRUE(byToken);
    EXPECT_EQ(byToken->id, byLogin->id);

    EXPECT_FALSE(accounts.userForLogin(phone, Times::md5(QStringLiteral("654321"))));
    // The plain password is refused: login compares against the digest the client sends.
    EXPECT_FALSE(accounts.userForLogin(phone, QStringLiteral("123456")));
    EXPECT_FALSE(accounts.userForToken(QString()));
    EXPECT_FALSE(accounts.userForToken(QStringLiteral("not-a-token")));
}

TEST_F(AccountsTest, TheFileKeepsNeitherPasswordsNorTokensInClear)
{
    auto context = openContext();
    // Both columns are joined into one string so a single contains() searches them all.
    const QString stored = column(*context, QStringLiteral("SELECT password FROM users")).join(u' ') +
                           column(*context, QStringLiteral("SELECT token_hash FROM tokens")).join(u' ');

    EXPECT_FALSE(stored.contains(Times::md5(QStringLiteral("123456"))));
    EXPECT_FALSE(stored.contains(QLatin1String(kDemoToken)));
}

TEST_F(AccountsTest, ReopeningTheDataFolderKeepsItsUsersAndSeedsNoSecondDemoUser)
{
    // This first context is destroyed at the end of the statement, before the folder is opened
    // again.
    openContext()->accounts().addUser(QStringLiteral("13900139000"), Times::md5(QStringLiteral("abc")),
                                      QStringLiteral("小明"));

    auto reopened = openContext();

    QStringList phones;
    for (const Accounts::SeededUser& seeded : Accounts::seededUsers())
        phones.append(QString::fromUtf8(seeded.phone));
    // The seeded users come first in id order, then the added one, so nothing was seeded twice.
    EXPECT_EQ(column(*reopened, QStringLiteral("SELECT phone FROM users ORDER BY id")),
              phones + QStringList{QStringLiteral("13900139000")});
    // The schema version equals the number of steps, so every step has run and none twice.
    EXPECT_EQ(reopened->database().schemaVersion(), Schema::steps().size());
    // The demo phone already exists, so adding it again fails.
    EXPECT_FALSE(reopened->accounts().addUser(QLatin1String(kDemoPhone), QString(), QString()));
}
