/*
 * Exercises the sandbox server's promotion routes end to end as the seeded demo user and a second
 * seeded helper user: the QR code and invitation link, the share and invitation pictures, per-user
 * invitation counts and friends' orders, and the invitation ranking. The fixture starts the
 * server, then logs the helper in and attaches a fixed token to it, so tests can speak as either
 * user through ask(). Replies are read as JSON, and picture addresses they return are fetched and
 * decoded to check their content.
 */
#include "SandboxServerFixture.h"
#include "sandbox/data/Accounts.h"
#include "support/CodePictures.h"

#include <QCryptographicHash>
#include <QImage>
#include <QJsonArray>
#include <QUrl>
#include <QUrlQuery>
#include <algorithm>

namespace {
const QString kDemo = QString::fromLatin1(kDemoToken);
// Fixed token that SetUp binds to the helper account; it is only valid after that registration
// succeeds.
const QString kHelper = QStringLiteral("helper-token-0000000000000000000");
} // namespace

// The seeded tree: 购物小能手 joined through the demo user, 返利新人 through 购物小能手.
class PromotionRoutesTest : public SandboxServerFixture
{
protected:
    void SetUp() override
    {
        SandboxServerFixture::SetUp();
        startServer();
        // Looks the helper up by phone login and the MD5 hex of its password, the form the account
        // store compares against.
        const auto helper = server().context().accounts().userForLogin(
            QStringLiteral("13700137000"),
            QString::fromLatin1(QCryptographicHash::hash("qwe123", QCryptographicHash::Md5).toHex()));
        ASSERT_TRUE(helper);
        // Without this token the helper's requests would be treated as not logged in and the
        // per-user cases would fail.
        ASSERT_TRUE(server().context().accounts().addToken(helper->id, kHelper));
    }

    // Sets the token field last, so any token placed in fields by a caller is replaced; the demo
    // token is the default.
    QJsonObject ask(const QString& requestString, QVariantMap fields = {}, const QString& token = kDemo)
    {
        fields.insert(QStringLiteral("token"), token);
        return client().postSigned(requestString, fields).json();
    }
};

TEST_F(PromotionRoutesTest, TheQrCodeIsAPictureOfTheUsersPromotionLink)
{
    const QJsonObject reply = ask(QStringLiteral("act=fxapi&ctrl=qrcode"));
    // This route reports success as the string "1", while the api routes below use the number 1.
    EXPECT_EQ(reply[QStringLiteral("success")], QJsonValue(QStringLiteral("1")));
    const QJsonObject data = reply[QStringLiteral("data")].toObject();
    const QString link = data[QStringLiteral("tg_url")].toString();
    const QUrlQuery query(QUrl(link).query());
    EXPECT_EQ(query.queryItemValue(QStringLiteral("ctrl")), QStringLiteral("invfriends1"));
    EXPECT_EQ(query.queryItemValue(QStringLiteral("name"), QUrl::FullyDecoded), QStringLiteral("省钱达人"));
    EXPECT_EQ(query.queryItemValue(QStringLiteral("tid")), QStringLiteral("100001"));

    const SandboxReply picture = client().get(data[QStringLiteral("qrcode_url")].toString());
    EXPECT_EQ(picture.status, 200);
    EXPECT_EQ(picture.contentType, QByteArray("image/png"));
    // The PNG must decode back to exactly the tg_url, so the picture encodes the link itself and
    // not a shortened form.
    EXPECT_EQ(CodePictures::readQrCode(QImage::fromData(picture.body)), link);

    const SandboxReply invitation = client().get(link);
    EXPECT_EQ(invitation.status, 200);
    EXPECT_TRUE(QString::fromUtf8(invitation.body).contains(QStringLiteral("100001")));
    // An unknown token gets success "0" rather than a code for someone else.
    EXPECT_EQ(
        ask(QStringLiteral("act=fxapi&ctrl=qrcode"), {}, QStringLiteral("nobody"))[QStringLiteral("success")],
        QJsonValue(QStringLiteral("0")));
}

TEST_F(PromotionRoutesTest, TheShareInfoAndTheInvitePictureAreTheSandboxsOwnPictures)
{
    // Sent without a token: the share info and pictures are public.
    const QJsonObject share = client().postSigned(QStringLiteral("act=api&ctrl=getShareInfo")).json();
    EXPECT_EQ(share[QStringLiteral("success")], QJsonValue(1));
    const QJsonObject data = share[QStringLiteral("data")].toObject();
    EXPECT_FALSE(data[QStringLiteral("word")].toString().trimmed().isEmpty());
    const QJsonArray pictures = client()
                                    .postSigned(QStringLiteral("act=api&ctrl=getpic"))
                                    .json()[QStringLiteral("data")]
                                    .toObject()[QStringLiteral("img")]
                                    .toArray();
    // The invitation route is expected to offer exactly one picture; the loop below relies on
    // first().
    ASSERT_EQ(pictures.size(), 1);
    for (const QString& address : {data[QStringLiteral("img")].toString(), pictures.first().toString()}) {
        SCOPED_TRACE(address.toStdString());
        const SandboxReply picture = client().get(address);
        EXPECT_EQ(picture.status, 200);
        EXPECT_FALSE(QImage::fromData(picture.body).isNull());
    }
    EXPECT_EQ(
        client()
            .get(server().context().origin() + QStringLiteral("/?mod=wap&act=other&ctrl=incentiverules"))
            .status,
        200);
}

// The invitation page lays its rules button over the picture's lower right corner, at every screen
// width; the picture keeps its writing out of there.
TEST_F(PromotionRoutesTest, TheInvitePictureLeavesTheCornerUnderTheRulesButtonPlain)
{
    const QString address = client()
                                .postSigned(QStringLiteral("act=api&ctrl=getpic"))
                                .json()[QStringLiteral("data")]
                                .toObject()[QStringLiteral("img")]
                                .toArray()
                                .first()
                                .toString();
    const QImage picture = QImage::fromData(client().get(address).body);
    ASSERT_FALSE(picture.isNull());
    // Lightness runs 0 to 255; the scan keeps the darkest pixel seen in the corner.
    int darkest = 255;
    // The corner starts at 86% of the height and 69% of the width: for a 750×1334 picture that is
    // x from 517 and y from 1147.
    for (int y = picture.height() * 86 / 100; y < picture.height(); ++y) {
        for (int x = picture.width() * 69 / 100; x < picture.width(); ++x)
            darkest = std::min(darkest, picture.pixelColor(x, y).lightness());
    }
    // Any pixel at 180 or darker in that corner, such as dark text, fails the test.
    EXPECT_GT(darkest, 180);
}

TEST_F(PromotionRoutesTest, EachUserHasTheirOwnInvitationFiguresAndFriendsOrders)
{
    // count is the user's invitation figure as text; level2Orders is how many friends' orders
    // should carry the second-level label.
    struct Case
    {
        QString token;
        QString count;
        int level2Orders;
    };
    // Under the seeded tree each user invited one person, but only the demo user has a
    // second-level invitee, whose orders count as level two.
    for (const Case& c : {Case{kDemo, QStringLiteral("1"), 3}, Case{kHelper, QStringLiteral("1"), 0}}) {
        SCOPED_TRACE(c.token.toStdString());
        const QJsonObject mine = ask(QStringLiteral("act=api&ctrl=getmyself"), {}, c.token);
        EXPECT_EQ(mine[QStringLiteral("success")], QJsonValue(1));
        EXPECT_EQ(mine[QStringLiteral("data")].toObject()[QStringLiteral("count")].toString(), c.count);

        QJsonArray all;
        // Requests pages from 1 until one holds fewer than ten rows; when the total is a multiple
        // of ten, one extra empty page ends the loop.
        for (int p = 1;; ++p) {
            const QJsonArray rows = ask(QStringLiteral("act=api&ctrl=getFirendOrder"),
                                        {{QStringLiteral("p"), p}}, c.token)[QStringLiteral("data")]
                                        .toArray();
            EXPECT_LE(rows.size(), 10);
            for (const QJsonValue& row : rows)
                all.append(row);
            if (rows.size() < 10)
                break;
        }
        ASSERT_FALSE(all.isEmpty());
        int level2 = 0;
        for (const QJsonValue& row : all) {
            EXPECT_TRUE(row[QStringLiteral("fcommission")].isDouble());
            // Adds one for each row whose lv text is the second-level label.
            level2 += row[QStringLiteral("lv")].toString() == QStringLiteral("二级");
        }
        EXPECT_EQ(level2, c.level2Orders);
    }
    // With no token argument ask() uses the demo token, so this is the demo user's award figure.
    const QString demoAward = ask(QStringLiteral("act=api&ctrl=getmyself"))[QStringLiteral("data")]
                                  .toObject()[QStringLiteral("returnintegral")]
                                  .toString();
    EXPECT_EQ(demoAward, QStringLiteral("166.77"));
    EXPECT_EQ(ask(QStringLiteral("act=api&ctrl=getFirendOrder"), {},
                  QStringLiteral("nobody"))[QStringLiteral("success")],
              QJsonValue(0));
}

TEST_F(PromotionRoutesTest, TheRankingListsTheUsersWhoInvitedMost)
{
    const QJsonArray top = client()
                               .postSigned(QStringLiteral("act=api&ctrl=getExtendtopthree"))
                               .json()[QStringLiteral("data")]
                               .toArray();
    // Only the two users who invited someone appear, with the demo user first.
    ASSERT_EQ(top.size(), 2);
    EXPECT_EQ(top.at(0)[QStringLiteral("nickname")].toString(), QStringLiteral("省钱达人"));
    EXPECT_EQ(top.at(0)[QStringLiteral("count")].toString(), QStringLiteral("1"));
}
