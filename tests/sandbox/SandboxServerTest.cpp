/*
 * Tests the sandbox server end to end: categories, the signature and time checks, start picture,
 * settings, quick menu, pictures, the session page, unknown requests, log lines, body limits,
 * concurrency, the listen backlog and where pictures are drawn and kept. SetUp gives each test a
 * fresh server without faults. Most tests go through the fixture's client. Raw QTcpSocket tests
 * build their own heads with postHead, chunk and signedBody, and split the reply with exchange.
 * Most checks read both the JSON reply and the request log lines the fixture collects.
 */
#include "SandboxServerFixture.h"
#include "sandbox/data/Accounts.h"
#include "sandbox/data/WebSessions.h"
#include "service/Times.h"

#include <QElapsedTimer>
#include <QHash>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QTcpSocket>
#include <QThread>
#include <limits>
#include <memory>
#include <vector>

namespace {
// Request query strings as they appear after the server's base address and in the log lines.
const QString kGetCates = QStringLiteral("act=api&ctrl=getCates");
const QString kGetIcon = QStringLiteral("act=api&ctrl=getIcon");
const QString kGetSet = QStringLiteral("mod=appapi&act=appset&ctrl=getset");
const QString kGetStartPic = QStringLiteral("act=api&ctrl=getstartpic");

// JSON numbers come back as doubles; a value sent as the text "1" does not count, which is why
// start-picture tests use isText instead.
bool isNumber(const QJsonValue& value, int number)
{
    return value.isDouble() && value.toDouble() == number;
}

bool isText(const QJsonValue& value, const char* text)
{
    return value.isString() && value.toString() == QLatin1String(text);
}

// Signs exactly the fields given, for tests that set or leave out the time themselves.
QString sign(const QVariantMap& fields)
{
    return Times::getSignStringWithDictionary(fields);
}

// Converts milliseconds to whole seconds and shifts them: nowMs 1700000000500 with -660 gives
// "1699999340".
QString secondsFromNow(qint64 nowMs, qint64 seconds)
{
    return QString::number(nowMs / 1000 + seconds);
}

// Unlike sign, signedFields returns the fields with the signature (and time) added, ready to send
// as a form body.
QByteArray signedBody(const QVariantMap& fields)
{
    return SandboxTestClient::formBody(Times::signedFields(fields));
}

QByteArray chunk(const QByteArray& data)
{
    // Chunked framing: size in hex, then data, each followed by CRLF; 10 bytes give
    // "a\r\n<data>\r\n".
    return QByteArray::number(data.size(), 16) + "\r\n" + data + "\r\n";
}

// An answer read off a raw connection: its head once it is in, and the bytes after it.
struct RawAnswer
{
    QByteArray head;
    QByteArray body;
};

QByteArray postHead(const char* request, const QByteArray& framing)
{
    // The framing is one header line; the head ends with a blank line so a body can follow
    // directly.
    return QByteArray("POST /?") + request +
           " HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Type: application/x-www-form-urlencoded\r\n" + framing +
           "\r\n\r\n";
}
} // namespace

class SandboxServerTest : public SandboxServerFixture
{
protected:
    void SetUp() override
    {
        SandboxServerFixture::SetUp();
        startServer();
    }

    // Returns nullopt unless a head and its declared body arrive within sendRaw's default 5000 ms.
    // The head excludes the blank line, and the body is everything after it.
    static std::optional<RawAnswer> exchange(QTcpSocket& socket, const QByteArray& bytes)
    {
        const QByteArray in = sendRaw(socket, bytes);
        if (!isWholeAnswer(in))
            return std::nullopt;
        const qsizetype end = in.indexOf("\r\n\r\n");
        return RawAnswer{in.left(end), in.mid(end + 4)};
    }

    QJsonArray categoriesOf(const QString& key, int type)
    {
        // The key is a parameter so a test can send it as "Type" as well as "type".
        const QJsonObject reply = client().postSigned(kGetCates, {{key, type}}).json();
        EXPECT_TRUE(isNumber(reply[QStringLiteral("success")], 1)) << key.toStdString() << type;
        return reply[QStringLiteral("data")].toArray();
    }
};

TEST_F(SandboxServerTest, SignedCategoriesOfTypeFiveAreSevenWithTheNumberOne)
{
    const SandboxReply reply = client().postSigned(kGetCates, {{QStringLiteral("type"), 5}});

    EXPECT_EQ(reply.status, 200);
    EXPECT_EQ(reply.contentType, "application/json; charset=utf-8");
    const QJsonObject json = reply.json();
    EXPECT_TRUE(isNumber(json[QStringLiteral("success")], 1));
    const QJsonArray categories = json[QStringLiteral("data")].toArray();
    ASSERT_EQ(categories.size(), 7);
    for (const QJsonValue& category : categories) {
        for (const char* field : {"id", "category_name", "title", "img1", "img2"})
            EXPECT_FALSE(category[QLatin1String(field)].toString().isEmpty()) << field;
    }
    // Exactly one line: this request was logged once, with both the time and the signature
    // accepted.
    EXPECT_EQ(requestLog(), QStringList{QStringLiteral("POST act=api&ctrl=getCates 200 time=ok sign=ok")});
}

TEST_F(SandboxServerTest, OtherCategoryTypesPutTheFeaturedEntryFirstOrListTheSeven)
{
    const QJsonArray seven = categoriesOf(QStringLiteral("type"), 5);
    // A capitalised key with type 4 must yield the same seven entries as type 5.
    EXPECT_EQ(categoriesOf(QStringLiteral("Type"), 4), seven);
    for (const int type : {3, 1, 10}) {
        const QJsonArray list = categoriesOf(QStringLiteral("type"), type);
        ASSERT_EQ(list.size(), 8) << type;
        // Types 3, 1 and 10 add this one extra entry ahead of the same seven.
        EXPECT_EQ(list.first()[QStringLiteral("category_name")].toString(), QStringLiteral("精选"));
        QJsonArray rest = list;
        rest.removeFirst();
        EXPECT_EQ(rest, seven) << type;
    }
}

TEST_F(SandboxServerTest, RefusesWrongSignaturesAndTimesOutsideTenMinutes)
{
    const qint64 now = clock().nowMs();
    struct Case
    {
        const char* name;
        QVariantMap fields;
        const char* verdict;
    };
    const QVariantMap type5{{QStringLiteral("type"), 5}};
    QVariantMap wrongSign = Times::signedFields(type5);
    // A well-formed signature that does not match the fields.
    wrongSign[QStringLiteral("sign")] = QStringLiteral("0123456789abcdef0123456789abcdef");
    QVariantMap tampered = Times::signedFields(type5);
    // Changed after signing, so the signature sent no longer covers the fields.
    tampered[QStringLiteral("type")] = 3;
    QVariantMap noSign = Times::signedFields(type5);
    noSign.remove(QStringLiteral("sign"));
    // Signs over type and the chosen time together, so the signature passes and only the time is
    // judged.
    const auto signedAt = [&](const QString& time) {
        QVariantMap fields{{QStringLiteral("type"), 5}, {QStringLiteral("time"), time}};
        fields.insert(QStringLiteral("sign"), sign(fields));
        return fields;
    };
    // Signed without a time field, so only the missing time fails.
    const QVariantMap noTime{{QStringLiteral("type"), 5}, {QStringLiteral("sign"), sign(type5)}};

    // Each case must be refused with the same message, and its log line must show the verdict for
    // time and sign.
    for (const Case& c :
         {Case{"wrong sign", wrongSign, "time=ok sign=bad"},
          Case{"field changed after signing", tampered, "time=ok sign=bad"},
          Case{"no sign", noSign, "time=ok sign=missing"}, Case{"no time", noTime, "time=missing sign=ok"},
          Case{"time not a number", signedAt(QStringLiteral("soon")), "time=bad sign=ok"},
          Case{"time with letters after digits", signedAt(QStringLiteral("1700000000s")), "time=bad sign=ok"},
          Case{"time empty", signedAt(QString()), "time=bad sign=ok"},
          Case{"time beyond 64 bits", signedAt(QStringLiteral("99999999999999999999999")),
               "time=bad sign=ok"},
          Case{"time below 64 bits", signedAt(QStringLiteral("-9223372036854775809")), "time=bad sign=ok"},
          Case{"eleven minutes old", signedAt(secondsFromNow(now, -660)), "time=stale sign=ok"},
          Case{"eleven minutes ahead", signedAt(secondsFromNow(now, 660)), "time=stale sign=ok"},
          Case{"smallest 64-bit time", signedAt(QString::number(std::numeric_limits<qint64>::min())),
               "time=stale sign=ok"},
          Case{"largest 64-bit time", signedAt(QString::number(std::numeric_limits<qint64>::max())),
               "time=stale sign=ok"},
          // Milliseconds of this time wrap round 64 bits onto now.
          Case{"time 2^61 seconds ahead", signedAt(secondsFromNow(now, qint64(1) << 61)),
               "time=stale sign=ok"}}) {
        SCOPED_TRACE(c.name);
        const QJsonObject reply = client().post(kGetCates, c.fields).json();
        EXPECT_TRUE(isNumber(reply[QStringLiteral("success")], 0));
        EXPECT_EQ(reply[QStringLiteral("msg")].toString(), QStringLiteral("签名错误"));
        EXPECT_EQ(reply[QStringLiteral("data")], QJsonArray());
        EXPECT_EQ(requestLog().last(), QStringLiteral("POST act=api&ctrl=getCates 200 ") +
                                           QLatin1String(c.verdict) + QStringLiteral(" refused: 签名错误"));
    }
}

TEST_F(SandboxServerTest, AcceptsTimesWithinTenMinutesEitherWay)
{
    // Ten seconds inside the ten-minute window on each side, against the 660-second cases refused
    // above.
    for (const qint64 seconds : {-590, 590}) {
        QVariantMap fields{{QStringLiteral("type"), 5},
                           {QStringLiteral("time"), secondsFromNow(clock().nowMs(), seconds)}};
        fields.insert(QStringLiteral("sign"), sign(fields));
        EXPECT_TRUE(isNumber(client().post(kGetCates, fields).json()[QStringLiteral("success")], 1))
            << seconds;
    }
}

TEST_F(SandboxServerTest, ChecksTheSignatureOverDecodedFieldValues)
{
    const QVariantMap fields = Times::signedFields(
        {{QStringLiteral("type"), 5}, {QStringLiteral("keyword"), QStringLiteral("女装 新款&特价+1")}});
    QByteArray plusForSpace = SandboxTestClient::formBody(fields);
    // '+' for space decodes to the same value, so both bodies must pass the same signature.
    plusForSpace.replace("%20", "+");

    for (const QByteArray& body : {SandboxTestClient::formBody(fields), plusForSpace}) {
        SCOPED_TRACE(body.toStdString());
        EXPECT_TRUE(isNumber(client().postBody(kGetCates, body).json()[QStringLiteral("success")], 1));
    }
}

TEST_F(SandboxServerTest, StartPictureNeedsNoFieldsAndAnswersTheTextOne)
{
    // Sent with no fields at all, and logged with n/a for both checks.
    const QJsonObject reply = client().post(kGetStartPic).json();

    // Here success is the text "1", not the number.
    EXPECT_TRUE(isText(reply[QStringLiteral("success")], "1"));
    const QJsonArray pictures = reply[QStringLiteral("data")][QStringLiteral("img")].toArray();
    ASSERT_EQ(pictures.size(), 1);
    const SandboxReply picture = client().get(pictures.first().toString());
    EXPECT_TRUE(picture.isPng());
    EXPECT_EQ(QImage::fromData(picture.body).size(), QSize(750, 1334));
    EXPECT_TRUE(requestLogContains(QStringLiteral("POST act=api&ctrl=getstartpic 200 time=n/a sign=n/a")));
}

TEST_F(SandboxServerTest, SettingsAreTwelveTextsWithTheNumberOneAndAnotherReviewVersion)
{
    const QJsonObject reply = client().postSigned(kGetSet).json();

    EXPECT_TRUE(isNumber(reply[QStringLiteral("success")], 1));
    const QJsonObject settings = reply[QStringLiteral("data")].toObject();
    const QStringList keys{"TaoKePid",     "AppStoreUrl", "AppleAppID",     "ContactUs",
                           "ContactPhone", "defaultImg",  "AppDisplayName", "AppLogo",
                           "CompanyName",  "CustomUnit",  "extendreg",      "checkVersion"};
    const QStringList sent = settings.keys();
    EXPECT_EQ(QSet<QString>(sent.cbegin(), sent.cend()), QSet<QString>(keys.cbegin(), keys.cend()));
    for (const QString& key : keys)
        EXPECT_FALSE(settings[key].toString().isEmpty()) << key.toStdString();
    // checkVersion must differ from the version this build defines.
    EXPECT_NE(settings[QStringLiteral("checkVersion")].toString(), QStringLiteral(REBATE_APP_VERSION));
    EXPECT_TRUE(client().get(settings[QStringLiteral("AppLogo")].toString()).isPng());
    EXPECT_TRUE(client().get(settings[QStringLiteral("defaultImg")].toString()).isPng());
}

TEST_F(SandboxServerTest, QuickMenuCoversEveryJumpCodeAndServesItsIcons)
{
    const QJsonObject reply = client().postSigned(kGetIcon).json();

    EXPECT_TRUE(isNumber(reply[QStringLiteral("success")], 1));
    const QJsonArray entries = reply[QStringLiteral("data")].toArray();
    ASSERT_EQ(entries.size(), 10);
    QSet<QString> codes;
    for (const QJsonValue& entry : entries) {
        const QString code = entry[QStringLiteral("UIIdentifier")].toString();
        codes.insert(code);
        EXPECT_FALSE(entry[QStringLiteral("name")].toString().isEmpty());
        // Entries with code "0" or no code must point into the server's own pages.
        if (code == QLatin1String("0") || code.isEmpty()) {
            EXPECT_TRUE(entry[QStringLiteral("url")].toString().startsWith(server().baseAddress()));
        }
        const SandboxReply icon = client().get(entry[QStringLiteral("img")].toString());
        EXPECT_TRUE(icon.isPng()) << code.toStdString();
        EXPECT_EQ(QImage::fromData(icon.body).size(), QSize(120, 120));
    }
    // Ten entries and ten distinct codes, so each code appears exactly once.
    EXPECT_EQ(codes, (QSet<QString>{"0", "1", "2", "3", "4", "5", "6", "7", "16", ""}));
    EXPECT_TRUE(entries.first()[QStringLiteral("url")].toString().contains(
        QStringLiteral("mod=wap&act=yiyuanindex&ctrl=home")));
}

TEST_F(SandboxServerTest, PicturesAreTheSameBytesEveryTimeAndUnknownOnesAreMissing)
{
    const QString icon = server().origin() + QStringLiteral("/img/icon-3.png");
    // Two fetches of one picture must give identical bytes.
    EXPECT_EQ(client().get(icon).body, client().get(icon).body);
    // An unknown name, a path that climbs out of /img, and a path outside /img must all be 404.
    for (const char* path : {"/img/nothing.png", "/img/../sandbox.sqlite", "/favicon.ico"}) {
        const SandboxReply missing = client().get(server().origin() + QLatin1String(path));
        EXPECT_EQ(missing.status, 404) << path;
    }
}

TEST_F(SandboxServerTest, SessionPageRemembersTheTokensUserUntilOpenedWithoutOne)
{
    // Opened once with the demo token to log in, then with an empty token to log out.
    const QString page = server().baseAddress() + QStringLiteral("act=api&ctrl=is_app&token=");
    const SandboxReply login = client().get(page + QLatin1String(kDemoToken));

    EXPECT_EQ(login.contentType, "text/html; charset=utf-8");
    EXPECT_TRUE(QString::fromUtf8(login.body).contains(QStringLiteral("省钱达人")));
    // Keeps only the name=value part of the Set-Cookie header.
    const QByteArray cookie = login.setCookie.split(';').first();
    ASSERT_TRUE(cookie.startsWith(QByteArray(WebSessions::kCookieName).append('=')));
    const QString session = QString::fromLatin1(cookie.mid(cookie.indexOf('=') + 1));
    const auto demo = server().context().accounts().userForToken(QString::fromLatin1(kDemoToken));
    ASSERT_TRUE(demo);
    EXPECT_EQ(server().context().webSessions().userIdForSession(session), demo->id);

    // The empty token plus the session cookie must end the session; the answer sets the same
    // cookie name and value again.
    const SandboxReply logout = client().get(page, cookie);
    EXPECT_TRUE(logout.setCookie.startsWith(cookie));
    EXPECT_EQ(server().context().webSessions().userIdForSession(session), std::nullopt);
    // The token never reaches the log; its value is shown masked.
    EXPECT_FALSE(requestLog().join(u'\n').contains(QLatin1String(kDemoToken)));
    EXPECT_TRUE(requestLogContains(QStringLiteral("GET act=api&ctrl=is_app&token=*** 200")));
}

TEST_F(SandboxServerTest, UnknownRequestsAreRefusedWithTheTypeOfTheirFamily)
{
    struct Case
    {
        const char* request;
        QJsonValue success;
    };
    // The type of success follows the request's family: a number for act=api and for an empty
    // request, text for fxapi and appapi.
    for (const Case& c : {Case{"act=api&ctrl=nosuch", 0}, Case{"act=fxapi&ctrl=nosuch", QStringLiteral("0")},
                          Case{"mod=appapi&act=yhq_goods&ctrl=nosuch", QStringLiteral("0")}, Case{"", 0}}) {
        SCOPED_TRACE(c.request);
        const QJsonObject reply = client().postSigned(QLatin1String(c.request)).json();
        EXPECT_EQ(reply[QStringLiteral("success")], c.success);
        EXPECT_EQ(reply[QStringLiteral("msg")].toString(), QStringLiteral("未知请求"));
    }
}

TEST_F(SandboxServerTest, EachRequestLogsOneShortLineWithoutControlCharacters)
{
    // As long as a request head may be (64 KB), with room for the client's other lines.
    const QString longName(60000, u'a');
    struct Case
    {
        const char* name;
        QString address;
    };
    for (const Case& c :
         {Case{"line feed in a picture address",
               server().origin() + QStringLiteral("/img/icon-3.png%0aGET%20/img/icon-4.png%20200")},
          Case{"escape and carriage return in a request string",
               server().baseAddress() + QStringLiteral("act=api&ctrl=getCates%1b[2K%0d")},
          Case{"very long picture address", server().origin() + QStringLiteral("/img/") + longName},
          Case{"very long request string",
               server().baseAddress() + QStringLiteral("act=api&ctrl=") + longName}}) {
        SCOPED_TRACE(c.name);
        const qsizetype before = requestLog().size();
        client().get(c.address);

        // Each request adds exactly one log line, however odd its address.
        ASSERT_EQ(requestLog().size(), before + 1);
        const QString line = requestLog().last();
        EXPECT_LE(line.size(), 512);
        EXPECT_FALSE(std::any_of(line.cbegin(), line.cend(), [](QChar ch) {
            return ch.category() == QChar::Other_Control;
        })) << line.toStdString();
    }
    // The line feed stays percent-encoded in the log, and the whole address is one missing
    // picture, hence 404.
    EXPECT_TRUE(requestLogContains(QStringLiteral("GET /img/icon-3.png%0AGET%20/img/icon-4.png%20200 404")));
}

TEST_F(SandboxServerTest, BodiesOverAMegabyteAreRefusedWith413)
{
    constexpr qsizetype kMegabyte = 1024 * 1024;
    const auto bodyOf = [](qsizetype size) {
        QVariantMap fields{{QStringLiteral("type"), 5}, {QStringLiteral("pad"), QString()}};
        // Measures the body with an empty pad so the pad can make up the exact remaining size,
        // since each 'a' encodes as one byte.
        const qsizetype bare = SandboxTestClient::formBody(Times::signedFields(fields)).size();
        fields[QStringLiteral("pad")] = QString(size - bare, u'a');
        return SandboxTestClient::formBody(Times::signedFields(fields));
    };
    const QByteArray megabyte = bodyOf(kMegabyte);
    // Checks the sizing worked: exactly 1048576 bytes.
    ASSERT_EQ(megabyte.size(), kMegabyte);
    EXPECT_TRUE(isNumber(client().postBody(kGetCates, megabyte).json()[QStringLiteral("success")], 1));

    // One byte over the limit is refused, and its log line carries no time or sign verdict.
    const SandboxReply tooLarge = client().postBody(kGetCates, bodyOf(kMegabyte + 1));
    EXPECT_EQ(tooLarge.status, 413);
    EXPECT_EQ(requestLog().last(), QStringLiteral("POST act=api&ctrl=getCates 413"));
}

TEST_F(SandboxServerTest, SmallRequestsAnswerPromptlyWhileALargeUploadGoesOn)
{
    QStringList ids;
    // 900000 ten-digit ids joined by commas give about 9.9 MB in oid, far over the 1 MB limit.
    for (int i = 0; i < 900000; ++i)
        ids.append(QString::number(1000000000 + i));
    const QString oid = QStringLiteral("(") + ids.join(u',') + u')';
    const QByteArray body = SandboxTestClient::formBody(Times::signedFields(
        {{QStringLiteral("oid"), oid}, {QStringLiteral("token"), QString::fromLatin1(kDemoToken)}}));

    // The server answers on this thread: whatever it does with the large body, the small requests wait.
    QNetworkReply* large = client().startPost(QStringLiteral("mod=appapi&act=tborder&ctrl=record"), body);
    qint64 slowest = 0;
    int answered = 0;
    // Keeps sending small requests while the large one runs; the slowest must come back within 3
    // s, and the large one must end as 413.
    while (!large->isFinished()) {
        QElapsedTimer elapsed;
        elapsed.start();
        const SandboxReply small = client().postSigned(kGetCates, {{QStringLiteral("type"), 5}});
        slowest = std::max(slowest, elapsed.elapsed());
        answered += isNumber(small.json()[QStringLiteral("success")], 1) ? 1 : 0;
    }
    EXPECT_LT(slowest, 3000);
    EXPECT_GT(answered, 0);
    EXPECT_EQ(SandboxTestClient::waitFor(large).status, 413);
}

TEST_F(SandboxServerTest, ADeclaredBodyOverAMegabyteIsRefusedBeforeItIsSent)
{
    QTcpSocket socket;
    socket.connectToHost(QHostAddress::LocalHost, server().port());
    // 209715200 bytes (200 MiB) are declared, but only the head is sent, so a whole answer proves
    // the server did not wait for the body.
    const auto answer = exchange(socket, postHead("act=api&ctrl=getCates", "Content-Length: 209715200"));

    ASSERT_TRUE(answer) << "the refusal comes without a byte of the body";
    EXPECT_TRUE(answer->head.startsWith("HTTP/1.1 413")) << answer->head.toStdString();
    EXPECT_EQ(requestLog().last(), QStringLiteral("POST act=api&ctrl=getCates 413"));
}

TEST_F(SandboxServerTest, AChunkedBodyIsReadUpToTheLimitAndNoFurther)
{
    QTcpSocket small;
    small.connectToHost(QHostAddress::LocalHost, server().port());
    const QByteArray body = signedBody({{QStringLiteral("type"), 5}});
    // The signed body is split after 10 bytes into two chunks, then closed with the zero-length
    // chunk.
    const auto answered = exchange(small, postHead("act=api&ctrl=getCates", "Transfer-Encoding: chunked") +
                                              chunk(body.left(10)) + chunk(body.mid(10)) + "0\r\n\r\n");
    ASSERT_TRUE(answered);
    EXPECT_TRUE(answered->head.startsWith("HTTP/1.1 200"));
    EXPECT_TRUE(isNumber(QJsonDocument::fromJson(answered->body).object()[QStringLiteral("success")], 1));

    QTcpSocket large;
    large.connectToHost(QHostAddress::LocalHost, server().port());
    QByteArray chunks;
    for (int i = 0; i < 5; ++i)
        chunks += chunk(QByteArray(256 * 1024, 'a'));
    const auto refused =
        exchange(large, postHead("act=api&ctrl=getCates", "Transfer-Encoding: chunked") + chunks);
    ASSERT_TRUE(refused);
    EXPECT_TRUE(refused->head.startsWith("HTTP/1.1 413"));
}

TEST_F(SandboxServerTest, ABurstOfClientsWaitsInABacklogOfAtLeast1024)
{
    QProcess ss;
    // Lists listening TCP sockets on the server's port without a header line.
    ss.start(QStringLiteral("ss"),
             {QStringLiteral("-ltnH"), QStringLiteral("sport = :%1").arg(server().port())});
    ASSERT_TRUE(ss.waitForFinished(5000));
    // "LISTEN 0 1024 127.0.0.1:PORT 0.0.0.0:*": a listening socket's second queue figure is its backlog.
    const QStringList columns = QString::fromUtf8(ss.readAllStandardOutput()).simplified().split(u' ');
    ASSERT_GE(columns.size(), 3) << columns.join(u' ').toStdString();
    // Third column of the single line, e.g. 1024 in the sample above.
    EXPECT_GE(columns.at(2).toInt(), 1024);
}

TEST_F(SandboxServerTest, FiveHundredConcurrentGoodsPagesAreAllAnswered)
{
    constexpr int kClients = 500;
    std::vector<std::unique_ptr<QTcpSocket>> sockets;
    const QByteArray body = signedBody({{QStringLiteral("p"), 1}});
    const QByteArray request =
        postHead("act=api&ctrl=getgoods", "Content-Length: " + QByteArray::number(body.size())) + body;
    // All 500 requests are written before any answer is read.
    for (int i = 0; i < kClients; ++i) {
        sockets.push_back(std::make_unique<QTcpSocket>());
        sockets.back()->connectToHost(QHostAddress::LocalHost, server().port());
        sockets.back()->write(request);
    }
    QHash<QTcpSocket*, QByteArray> answers;
    // Bytes are kept per socket across calls; an answer counts once it contains success 1 and ends
    // with '}'.
    const auto answeredCount = [&] {
        int whole = 0;
        for (const auto& socket : sockets) {
            QByteArray& in = answers[socket.get()];
            in += socket->readAll();
            whole += in.contains("\"success\":1") && in.endsWith('}') ? 1 : 0;
        }
        return whole;
    };
    waitFor([&] { return answeredCount() == kClients; }, 30000);
    int errors = 0;
    for (const auto& socket : sockets)
        errors += socket->error() == QAbstractSocket::UnknownSocketError ? 0 : 1;
    EXPECT_EQ(answeredCount(), kClients);
    EXPECT_EQ(errors, 0);
}

TEST_F(SandboxServerTest, APictureIsDrawnOffTheThreadThatAnswersRequests)
{
    // Drawing this picture takes 600 ms, longer than the categories request may take in total.
    server().context().images().add(QStringLiteral("slow"), [] {
        QThread::msleep(600);
        return QImage(8, 8, QImage::Format_RGB32);
    });
    QElapsedTimer elapsed;
    elapsed.start();
    QNetworkReply* picture = client().startGet(server().origin() + QStringLiteral("/img/slow.png"));
    // Long enough for the picture's request to reach the server first.
    waitFor([] { return false; }, 100);
    const SandboxReply categories = client().postSigned(kGetCates, {{QStringLiteral("type"), 5}});
    // Under 450 ms, while drawing needs 600 ms, so the categories answer cannot have waited for
    // the picture.
    EXPECT_LT(elapsed.elapsed(), 450) << "the categories waited for the picture";
    EXPECT_FALSE(picture->isFinished()) << "answered while the picture is drawn";
    EXPECT_TRUE(isNumber(categories.json()[QStringLiteral("success")], 1));
    const SandboxReply drawn = SandboxTestClient::waitFor(picture);
    EXPECT_TRUE(drawn.isPng());
}

TEST_F(SandboxServerTest, APictureIsDrawnOnceAndKeptAcrossARestart)
{
    // Shared and atomic so the count survives both servers and can be raised from whatever thread
    // draws.
    auto drawings = std::make_shared<std::atomic<int>>(0);
    const auto addCounted = [&] {
        server().context().images().add(QStringLiteral("counted"), [drawings] {
            ++*drawings;
            QImage image(8, 8, QImage::Format_RGB32);
            image.fill(Qt::red);
            return image;
        });
    };
    const QString address = QStringLiteral("/img/counted.png");
    addCounted();
    const QByteArray first = client().get(server().origin() + address).body;
    EXPECT_EQ(client().get(server().origin() + address).body, first);

    // The data folder stays across the restart; the picture's drawer is added again to the new
    // server.
    startServer();
    addCounted();
    EXPECT_EQ(client().get(server().origin() + address).body, first);
    // One drawing in total: the restarted server served the kept bytes without drawing again.
    EXPECT_EQ(drawings->load(), 1);
}
