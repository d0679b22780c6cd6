/*
 * Drives the sandbox's code, registration, reset and login routes with signed requests to a server
 * started in this process, and reads each code from the lines the sandbox would print. SetUp
 * points CodeLog's sink at codeLines before the server starts. codeSentTo then picks the newest
 * line for a user name, so a test must ask for a code before it reads one. Time moves only through
 * the fixture's clock, which drives each rule checked here: the ten-minute life of a code, the
 * once-a-minute rule, the five wrong checks that void a code, and the day's lock that ends at
 * Beijing midnight and survives a restart.
 */
#include "SandboxServerFixture.h"
#include "sandbox/account/CodeLog.h"
#include "sandbox/core/BeijingTime.h"
#include "sandbox/data/Accounts.h"
#include "service/Times.h"

#include <QDateTime>
#include <QJsonArray>
#include <QRegularExpression>
#include <QSqlQuery>
#include <QTimeZone>

namespace {
const QString kGetCode = QStringLiteral("act=api&ctrl=getcode");
const QString kCheckCode = QStringLiteral("act=api&ctrl=checkcode");
const QString kRegister = QStringLiteral("act=api&ctrl=register");
const QString kForget = QStringLiteral("act=api&ctrl=forgetPwd");
const QString kLogin = QStringLiteral("act=api&ctrl=login");
const QString kNewPhone = QStringLiteral("13912345678");
const QString kDemo = QString::fromLatin1(kDemoPhone);
const QString kGetUserInfo = QStringLiteral("act=api&ctrl=getUserInfo");
// A wrong code and a void one read the same.
const QString kCodeRefused = QStringLiteral("验证码错误或已失效，请重新获取");
const QString kLockedForTheDay = QStringLiteral("今日验证码错误次数过多，请明天再试");

// Built word for word as the server writes it, so a test can compare the whole reply; tooSoon(54)
// is the reply six seconds after a code was sent.
QString tooSoon(int seconds)
{
    return QStringLiteral("验证码获取太频繁，请%1秒后再试").arg(seconds);
}

// Milliseconds since 1970 of a Beijing time such as "2024-05-10 07:50:00".
qint64 beijingMs(const char* time)
{
    // The text is read with no zone and then placed at a fixed UTC+8 offset, so the result does
    // not depend on the machine's zone; 07:50 in Beijing is 23:50 UTC of the day before.
    const QDateTime read =
        QDateTime::fromString(QString::fromLatin1(time), QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    return QDateTime(read.date(), read.time(), QTimeZone(8 * 3600)).toMSecsSinceEpoch();
}

// A well-formed e-mail address of the given length.
QString emailOfLength(int length)
{
    const QString domain = QStringLiteral("@example.com");
    // The domain takes 12 characters, so emailOfLength(64) is 52 letters a followed by the domain.
    return QString(length - domain.size(), QLatin1Char('a')) + domain;
}

// Another four-digit code than this one.
QString otherCode(const QString& code)
{
    // For a code from 0 to 9998 this gives the next number up, so 1234 gives 1235; 9999 gives 0 %
    // 9000 + 1000 = 1000. The result therefore never equals the code.
    return QString::number((code.toInt() - 999) % 9000 + 1000);
}
} // namespace

// The sandbox in this process; the codes it "sends" are caught instead of printed.
class RegisterRoutesTest : public SandboxServerFixture
{
protected:
    void SetUp() override
    {
        SandboxServerFixture::SetUp();
        // The sink is set before startServer so that no code the server sends is missed; lines
        // reach codeLines in order, newest last.
        CodeLog::setSink([this](const QString& line) { codeLines << line; });
        startServer();
    }

    void TearDown() override
    {
        // The lambda held by the sink refers to this fixture's codeLines, so it is cleared before
        // the base TearDown runs.
        CodeLog::setSink({});
        SandboxServerFixture::TearDown();
    }

    QJsonObject post(const QString& request, const QVariantMap& fields)
    {
        // Signs the fields for the route, given as its act and ctrl query, and returns the reply's
        // JSON body; tests read success as 1 or 0 and msg from it.
        return client().postSigned(request, fields).json();
    }

    QJsonObject getCode(const QString& userName, int type = 1, int check = 0)
    {
        // As the cases below use them, type 1 names a phone and type 2 an e-mail address; check 1
        // asks the server to refuse a phone that is already registered.
        return post(kGetCode, {{"username", userName}, {"type", type}, {"check", check}});
    }

    // The code of the last line sent to the user name; empty when none was sent.
    QString codeSentTo(const QString& userName) const
    {
        const QRegularExpression pattern(QStringLiteral("^code for (.+): (\\d{4})$"));
        // Walks back from the newest line, so after a second code it returns the second; a line
        // for another name, or in another shape, is passed over.
        for (auto line = codeLines.crbegin(); line != codeLines.crend(); ++line) {
            const QRegularExpressionMatch match = pattern.match(*line);
            if (match.hasMatch() && match.captured(1) == userName)
                return match.captured(2);
        }
        return {};
    }

    QJsonObject checkCode(const QString& userName, const QString& code)
    {
        return post(kCheckCode, {{"username", userName}, {"captch", code}});
    }

    // Asks for a code and has it checked.
    void prove(const QString& userName, int type = 1, int check = 0)
    {
        // The checked code is what register and forgetPwd require next; without this step both
        // refuse.
        ASSERT_EQ(getCode(userName, type, check).value("success"), 1);
        ASSERT_EQ(checkCode(userName, codeSentTo(userName)).value("success"), 1);
    }

    QJsonObject registerPhone(const QString& phone, const QString& password)
    {
        // The password goes as its MD5 digest from Times::md5, the same way login and forgetPwd
        // send it; tid is left empty.
        return post(kRegister,
                    {{"username", phone}, {"pwd", Times::md5(password)}, {"type", 1}, {"tid", ""}});
    }

    QJsonObject reset(const QString& userName, const QString& password)
    {
        return post(kForget, {{"username", userName}, {"pwd", Times::md5(password)}});
    }

    bool logsIn(const QString& phone, const QString& password)
    {
        return post(kLogin, {{"username", phone}, {"pwd", Times::md5(password)}}).value("success") == 1;
    }

    // Two codes, a minute apart, each checked wrongly five times.
    void useUpTheDaysChecks(const QString& userName)
    {
        // Two rounds make ten wrong checks in all; the one-minute advance at the end of each round
        // lets the next round's code past the once-a-minute rule.
        for (int round = 0; round < 2; ++round) {
            ASSERT_EQ(getCode(userName).value("success"), 1) << round;
            for (int i = 0; i < 5; ++i)
                checkCode(userName, otherCode(codeSentTo(userName)));
            clock().advance(60 * 1000);
        }
    }

    // Every line the sink received, oldest first; it starts empty for each test.
    QStringList codeLines;
};

TEST_F(RegisterRoutesTest, ACodeIsWrittenAsAReadableLineAndAcceptedOnlyAsSent)
{
    // check 1 still sends a code to a phone that is not yet registered.
    const QJsonObject sent = getCode(kNewPhone, 1, 1);
    EXPECT_EQ(sent.value("success"), 1);
    const QString code = codeSentTo(kNewPhone);
    // If no four-digit code was found, the joined lines show what was written instead.
    ASSERT_EQ(code.size(), 4) << codeLines.join('\n').toStdString();
    EXPECT_EQ(CodeLog::line(kNewPhone, code), QStringLiteral("code for 13912345678: ") + code);
    // A quoted address may carry an escape sequence, which must not reach a terminal.
    EXPECT_EQ(CodeLog::line(QStringLiteral("\"a\x1b[2Jb\"@example.com"), code),
              QStringLiteral("code for \"a\\x1b[2Jb\"@example.com: ") + code);

    // A wrong code, and the right code under a neighbouring phone number, are both refused with
    // the same message, and neither voids the code, which is accepted at the end.
    EXPECT_EQ(checkCode(kNewPhone, otherCode(code)).value("msg").toString(), kCodeRefused);
    EXPECT_EQ(checkCode(QStringLiteral("13912345679"), code).value("msg").toString(), kCodeRefused);
    EXPECT_EQ(checkCode(kNewPhone, code).value("success"), 1);
}

TEST_F(RegisterRoutesTest, CodeRequestsRefuseBadNamesAndRegisteredPhonesWhenAskedToCheck)
{
    struct Case
    {
        QString userName;
        int type;
        int check;
        const char* msg;
    };
    // A case with a null msg expects success and the sent message. kDemo is refused only when
    // check is 1, an upper-case address passes the format check, and 64 characters is the longest
    // address accepted.
    const Case cases[] = {
        {QStringLiteral("1391234567"), 1, 0, "请输入正确的手机号码格式"},
        {QStringLiteral("user@example"), 2, 0, "请输入正确的邮箱格式"},
        {kNewPhone, 2, 0, "请输入正确的邮箱格式"},
        {kDemo, 1, 1, "该手机号已注册"},
        {kDemo, 1, 0, nullptr},
        {QStringLiteral("User@Example.com"), 2, 0, nullptr},
        {emailOfLength(64), 2, 0, nullptr},
        {emailOfLength(65), 2, 0, "邮箱不能超过64个字"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.userName.toStdString());
        const QJsonObject reply = getCode(c.userName, c.type, c.check);
        EXPECT_EQ(reply.value("success"), c.msg ? 0 : 1);
        EXPECT_EQ(reply.value("msg").toString(),
                  c.msg ? QString::fromUtf8(c.msg) : QStringLiteral("验证码已发送"));
        // A code line is written exactly when the request is accepted.
        EXPECT_EQ(codeSentTo(c.userName).isEmpty(), c.msg != nullptr);
    }
}

// Every new name would cost a row and a log line, and the once-a-minute rule holds per name: a name
// longer than a profile keeps is refused before anything is kept or written out.
TEST_F(RegisterRoutesTest, AnOverlongNameIsNeitherStoredNorLogged)
{
    struct Case
    {
        QString userName;
        int type;
    };
    // Each name is 900,000 characters: an e-mail of type 2 and a run of digits of type 1. Their
    // refusals state the limits, 64 characters for an address and 20 for a phone.
    for (const Case& c : {Case{emailOfLength(900'000), 2}, Case{QString(900'000, QLatin1Char('1')), 1}}) {
        SCOPED_TRACE(c.type);
        const QJsonObject reply = getCode(c.userName, c.type);
        EXPECT_EQ(reply.value("success"), 0);
        EXPECT_EQ(reply.value("msg").toString(), c.type == 2 ? QStringLiteral("邮箱不能超过64个字")
                                                             : QStringLiteral("手机号不能超过20个字"));
    }
    EXPECT_TRUE(codeLines.isEmpty()) << codeLines.size();
    // Each request line the server logged stays at 512 characters or fewer, however long the name
    // was.
    for (const QString& line : requestLog())
        EXPECT_LE(line.size(), 512);
    QSqlQuery stored(server().context().database().handle());
    // The sum of both tables' rows is 0 only if neither request left a code row or a limit row
    // behind.
    ASSERT_TRUE(stored.exec(QStringLiteral(
        "SELECT (SELECT count(*) FROM verification_codes) + (SELECT count(*) FROM code_limits)")));
    ASSERT_TRUE(stored.next());
    EXPECT_EQ(stored.value(0).toInt(), 0);
}

TEST_F(RegisterRoutesTest, ACodeLastsTenMinutes)
{
    ASSERT_EQ(getCode(kNewPhone).value("success"), 1);
    // Ten minutes and one second puts the clock one second past the code's life.
    clock().advance(10 * 60 * 1000 + 1000);
    EXPECT_EQ(checkCode(kNewPhone, codeSentTo(kNewPhone)).value("msg").toString(), kCodeRefused);
}

TEST_F(RegisterRoutesTest, ACodeIsVoidAfterFiveWrongChecksAndANewOneStartsAfresh)
{
    ASSERT_EQ(getCode(kNewPhone, 1, 1).value("success"), 1);
    const QString first = codeSentTo(kNewPhone);
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(checkCode(kNewPhone, otherCode(first)).value("msg").toString(), kCodeRefused) << i;
    // The sixth check, with the right code, still fails because the fifth wrong one voided the
    // code, so registration has nothing checked to rely on.
    const QJsonObject voided = checkCode(kNewPhone, first);
    EXPECT_EQ(voided.value("success"), 0);
    EXPECT_EQ(voided.value("msg").toString(), kCodeRefused);
    EXPECT_EQ(registerPhone(kNewPhone, QStringLiteral("abcd1234")).value("msg").toString(),
              QStringLiteral("请先验证手机号码"));

    // A minute later the once-a-minute rule lets a new code out; its count of wrong checks starts
    // at zero, so four wrong ones leave it valid.
    clock().advance(60 * 1000);
    ASSERT_EQ(getCode(kNewPhone, 1, 1).value("success"), 1);
    const QString second = codeSentTo(kNewPhone);
    for (int i = 0; i < 4; ++i)
        checkCode(kNewPhone, otherCode(second));
    EXPECT_EQ(checkCode(kNewPhone, second).value("success"), 1) << "four wrong checks leave the code alive";
    EXPECT_EQ(registerPhone(kNewPhone, QStringLiteral("abcd1234")).value("success"), 1);
}

TEST_F(RegisterRoutesTest, RegistrationNeedsACheckedCodeOnceAndThenTheNewUserLogsIn)
{
    // Registration is refused with the same message before any code is sent, and again once a code
    // is sent but not yet checked.
    EXPECT_EQ(registerPhone(kNewPhone, QStringLiteral("abcd1234")).value("msg").toString(),
              QStringLiteral("请先验证手机号码"));
    ASSERT_EQ(getCode(kNewPhone, 1, 1).value("success"), 1);
    EXPECT_EQ(registerPhone(kNewPhone, QStringLiteral("abcd1234")).value("msg").toString(),
              QStringLiteral("请先验证手机号码"))
        << "a code sent but not checked";
    ASSERT_EQ(checkCode(kNewPhone, codeSentTo(kNewPhone)).value("success"), 1);

    EXPECT_EQ(registerPhone(kNewPhone, QStringLiteral("abcd1234")).value("success"), 1);
    EXPECT_TRUE(logsIn(kNewPhone, QStringLiteral("abcd1234")));
    // A second registration of the same phone is refused as already registered, whatever the
    // password.
    EXPECT_EQ(registerPhone(kNewPhone, QStringLiteral("other123")).value("msg").toString(),
              QStringLiteral("该手机号已注册"));
}

TEST_F(RegisterRoutesTest, ACheckGoesStaleAfterTenMinutes)
{
    prove(kNewPhone, 1, 1);
    // One second past ten minutes after the check, registration no longer accepts it.
    clock().advance(10 * 60 * 1000 + 1000);
    EXPECT_EQ(registerPhone(kNewPhone, QStringLiteral("abcd1234")).value("msg").toString(),
              QStringLiteral("请先验证手机号码"));
}

TEST_F(RegisterRoutesTest, AResetByPhoneOrProfileAddressChangesThePasswordOncePerCheck)
{
    const QString email = QStringLiteral("saver@example.com");
    // Gives the seeded demo user a profile address, so a reset can name that user either by phone
    // or by the address.
    ASSERT_EQ(post(QStringLiteral("act=api&ctrl=updateUser"),
                   {{"token", QString::fromLatin1(kDemoToken)}, {"email", email}})
                  .value("success"),
              1);
    for (const QString& userName : {kDemo, email}) {
        SCOPED_TRACE(userName.toStdString());
        EXPECT_EQ(reset(userName, QStringLiteral("newpass88")).value("msg").toString(),
                  QStringLiteral("请先验证手机号码或邮箱"));
        prove(userName, userName == email ? 2 : 1);
        const QString password = QStringLiteral("pass-") + userName;
        EXPECT_EQ(reset(userName, password).value("success"), 1);
        // Either name changes the same user's password, so login is always tried with kDemo; in
        // the second round the old password is the one set in the first round, and kDemoPassword
        // stays refused.
        EXPECT_TRUE(logsIn(kDemo, password));
        EXPECT_FALSE(logsIn(kDemo, QString::fromLatin1(kDemoPassword)));
        // Each check allows exactly one reset.
        EXPECT_EQ(reset(userName, QStringLiteral("again123")).value("success"), 0) << "the check is used up";
    }
}

TEST_F(RegisterRoutesTest, AResetEndsEveryTokenOfThatUserAndNoOther)
{
    // Gets a second token for the demo user besides the seeded kDemoToken, and one for another
    // seeded user whose password is qwe123.
    const QString fresh =
        post(kLogin, {{"username", kDemo}, {"pwd", Times::md5(QString::fromLatin1(kDemoPassword))}})
            .value("data")
            .toObject()
            .value("token")
            .toString();
    const QString other = post(kLogin, {{"username", "13700137000"}, {"pwd", Times::md5("qwe123")}})
                              .value("data")
                              .toObject()
                              .value("token")
                              .toString();
    ASSERT_FALSE(fresh.isEmpty());
    ASSERT_FALSE(other.isEmpty());
    prove(kDemo);
    ASSERT_EQ(reset(kDemo, QStringLiteral("newpass88")).value("success"), 1);

    // Both of the demo user's tokens are refused with the log-in message, while the other user's
    // token still works.
    for (const QString& token : {fresh, QString::fromLatin1(kDemoToken)}) {
        const QJsonObject refused = post(kGetUserInfo, {{"token", token}});
        EXPECT_EQ(refused.value("success"), 0);
        EXPECT_EQ(refused.value("msg").toString(), QStringLiteral("请先登录"));
    }
    EXPECT_EQ(post(kGetUserInfo, {{"token", other}}).value("success"), 1);
    EXPECT_TRUE(logsIn(kDemo, QStringLiteral("newpass88")));
}

TEST_F(RegisterRoutesTest, ANewAccountStartsAtZeroWhileTheSeededUsersHaveAHistory)
{
    // A user registered here is compared with the seeded demo user; a history is expected only for
    // the seeded one.
    prove(kNewPhone, 1, 1);
    ASSERT_EQ(registerPhone(kNewPhone, QStringLiteral("abcd1234")).value("success"), 1);
    const QString token = post(kLogin, {{"username", kNewPhone}, {"pwd", Times::md5("abcd1234")}})
                              .value("data")
                              .toObject()
                              .value("token")
                              .toString();
    const QString getOrder = QStringLiteral("act=api&ctrl=getOrder");
    struct Case
    {
        QString token;
        bool history;
    };
    for (const Case& c : {Case{token, false}, Case{QString::fromLatin1(kDemoToken), true}}) {
        SCOPED_TRACE(c.history ? "seeded" : "new");
        const QJsonObject data = post(kGetUserInfo, {{"token", c.token}}).value("data").toObject();
        // Amounts come back as strings with two decimals, so zero is the text 0.00; integral and
        // growth are compared as integers.
        for (const char* amount : {"money", "returnmoney", "commission"})
            EXPECT_EQ(data.value(QLatin1String(amount)).toString() != QStringLiteral("0.00"), c.history)
                << amount;
        for (const char* figure : {"integral", "growth"})
            EXPECT_EQ(data.value(QLatin1String(figure)).toInteger() > 0, c.history) << figure;
        const QJsonObject mall =
            post(getOrder, {{"token", c.token}, {"o_type", 2}, {"statu", "0"}, {"p", 1}});
        EXPECT_EQ(mall.value("success"), 1);
        EXPECT_EQ(mall.value("data").toArray().isEmpty(), !c.history);
        // The points page is HTML fetched by a plain GET with the token in the query; it shows
        // either entries or the empty-list message.
        const QString points = QString::fromUtf8(
            client()
                .get(server().baseAddress() + QStringLiteral("mod=wap&act=paybalance&ctrl=integral&token=") +
                     c.token)
                .body);
        EXPECT_EQ(points.contains(QStringLiteral("签到奖励")), c.history) << "the points page's entries";
        EXPECT_EQ(points.contains(QStringLiteral("暂无收支明细")), !c.history);
    }
}

TEST_F(RegisterRoutesTest, AResetForAnUnknownNameIsRefusedEvenWithACheckedCode)
{
    // The address belongs to no account, yet a code is still sent to it and checked; only the
    // reset looks the name up.
    prove(QStringLiteral("nobody@example.com"), 2);
    EXPECT_EQ(reset(QStringLiteral("nobody@example.com"), QStringLiteral("abcd1234")).value("msg").toString(),
              QStringLiteral("该账号不存在"));
}

// A script that asks for a code, tries five guesses and asks again, a request a second, is told to
// wait within its first minute; waiting as told gets it one more code and then nothing for the day.
TEST_F(RegisterRoutesTest, AGuessingLoopIsStoppedInItsFirstMinuteAndThenForTheDay)
{
    // The loop's ten minutes lie within one Beijing day whatever the hour the test runs at: from the
    // next day's noon.
    const qint64 dayStart = BeijingTime::startOfDay(clock().nowMs() / 1000) * 1000;
    // startOfDay gives this Beijing day's midnight in seconds; 36 hours on is noon of the next
    // day, so the ten minutes never cross a midnight.
    clock().setNow(dayStart + 36 * 60 * 60 * 1000);
    const qint64 start = clock().nowMs();
    QList<std::pair<qint64, QString>> refusals;
    int codesSent = 0;
    // Each accepted code costs six seconds, one for the request and one for each wrong check; a
    // refused request costs one.
    while (clock().nowMs() - start < 10 * 60 * 1000) {
        const QJsonObject sent = getCode(kDemo);
        clock().advance(1000);
        if (sent.value("success") != 1) {
            refusals.append({(clock().nowMs() - start) / 1000, sent.value("msg").toString()});
            continue;
        }
        ++codesSent;
        for (int i = 0; i < 5; ++i) {
            checkCode(kDemo, otherCode(codeSentTo(kDemo)));
            clock().advance(1000);
        }
    }
    ASSERT_FALSE(refusals.isEmpty());
    EXPECT_LE(refusals.first().first, 60);
    // The first code goes out at 0 s and the next request comes at 6 s, which leaves 60 - 6 = 54
    // seconds; the refusal is recorded at 7 s, after the one-second advance.
    EXPECT_EQ(refusals.first().second, tooSoon(54));
    EXPECT_EQ(refusals.last().second, kLockedForTheDay);
    // Retries each second reach 60 s, when a second code goes out; its five wrong checks bring the
    // day's total to ten, and every later request is locked for the day.
    EXPECT_EQ(codesSent, 2);
    const QJsonObject lastCode = checkCode(kDemo, codeSentTo(kDemo));
    EXPECT_EQ(lastCode.value("success"), 0) << "no check goes through for the rest of the day";
    EXPECT_EQ(lastCode.value("msg").toString(), kLockedForTheDay);
}

// A person who mistypes a code, or asks again after a minute, goes on as before.
TEST_F(RegisterRoutesTest, AUserWhoMistypesOnceStillRegisters)
{
    ASSERT_EQ(getCode(kNewPhone, 1, 1).value("success"), 1);
    EXPECT_EQ(checkCode(kNewPhone, otherCode(codeSentTo(kNewPhone))).value("msg").toString(), kCodeRefused);
    clock().advance(60 * 1000);
    ASSERT_EQ(getCode(kNewPhone, 1, 1).value("success"), 1);
    EXPECT_EQ(checkCode(kNewPhone, codeSentTo(kNewPhone)).value("success"), 1);
    EXPECT_EQ(registerPhone(kNewPhone, QStringLiteral("abcd1234")).value("success"), 1);
}

// A second code within the minute is refused with the seconds left, and leaves the first one alive;
// another user name is not held up.
TEST_F(RegisterRoutesTest, ASecondCodeWithinAMinuteIsRefused)
{
    ASSERT_EQ(getCode(kNewPhone).value("success"), 1);
    const QString first = codeSentTo(kNewPhone);
    // 59 seconds leaves one second of the minute; the later one-second advance brings the clock to
    // exactly 60 s, when a code goes out again.
    clock().advance(59 * 1000);
    const QJsonObject again = getCode(kNewPhone);
    EXPECT_EQ(again.value("success"), 0);
    EXPECT_EQ(again.value("msg").toString(), tooSoon(1));
    // The refused request sent nothing, so the newest line for the name is still the first code.
    EXPECT_EQ(codeSentTo(kNewPhone), first);
    EXPECT_EQ(getCode(QStringLiteral("13912345679")).value("success"), 1);
    EXPECT_EQ(checkCode(kNewPhone, first).value("success"), 1);
    clock().advance(1000);
    EXPECT_EQ(getCode(kNewPhone).value("success"), 1);
}

// The day's wrong checks hold until midnight in Beijing, not in the machine's zone or UTC, and a
// restart does not forget them.
TEST_F(RegisterRoutesTest, TheDaysWrongChecksHoldUntilTheNextBeijingDay)
{
    // 07:50 in Beijing is 23:50 UTC of the day before, and 08:10 is 00:10 UTC, so a count kept by
    // UTC days or machine days would let the 08:10 request through.
    clock().setNow(beijingMs("2024-05-10 07:50:00"));
    useUpTheDaysChecks(kDemo);
    // The restart drops whatever the server held in memory, so the lock that follows must come
    // from its database.
    stopServer();
    startServer();
    struct Case
    {
        const char* beijing;
        bool sends;
    };
    for (const Case& c : {Case{"2024-05-10 08:10:00", false}, Case{"2024-05-10 23:59:59", false},
                          Case{"2024-05-11 00:00:00", true}}) {
        SCOPED_TRACE(c.beijing);
        clock().setNow(beijingMs(c.beijing));
        const QJsonObject sent = getCode(kDemo);
        EXPECT_EQ(sent.value("success"), c.sends ? 1 : 0);
        EXPECT_EQ(sent.value("msg").toString(), c.sends ? QStringLiteral("验证码已发送") : kLockedForTheDay);
    }
    // The code sent at Beijing midnight passes its check, so the new day's count has started at
    // zero.
    EXPECT_EQ(checkCode(kDemo, codeSentTo(kDemo)).value("success"), 1);
}
