/*
 * Logs in to the sandbox with a direct post in SetUp and stores the returned token. It then roots
 * a ProfileViewController and waits up to 10 s for its model, so each test starts on a loaded
 * profile. The camera factory yields no device while the tests run and is reset in TearDown.
 * download fetches an address with its own QNetworkAccessManager, so the test can compare what the
 * service serves against what was sent.
 */
#include "AccountRoadTest.h"
#include "AlbumPicker.h"
#include "account/AvatarPicture.h"
#include "account/BindEmailViewController.h"
#include "account/FirstEmailRegisterView.h"
#include "account/ProfileCache.h"
#include "account/ProfileCell.h"
#include "account/ProfileViewController.h"
#include "account/UserPictureCell.h"
#include "platform/sdk/Camera.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/OneLineLabel.h"
#include "platform/ui/Window.h"
#include "service/LoginToken.h"
#include "service/Times.h"

#include <QImage>
#include <QLabel>
#include <QNetworkAccessManager>
#include <QNetworkReply>

// The profile against the real sandbox: what the user changes reaches the service byte for byte
// ("+" in the Base64 of a picture and in an e-mail address included) and comes back with the next
// refresh.
class ProfileRoadTest : public AccountRoadTest
{
protected:
    void SetUp() override
    {
        AccountRoadTest::SetUp();
        // No camera device is available while the tests run.
        Camera::setFactory([]() -> std::unique_ptr<CameraDevice> { return nullptr; });
        const JsonValue login =
            post(QStringLiteral("act=api&ctrl=login"),
                 {{"username", "13800138000"}, {"pwd", Times::md5(QStringLiteral("123456"))}});
        LoginToken::store(login[QStringLiteral("data")][QStringLiteral("token")].text());
        ASSERT_TRUE(LoginToken::isLoggedIn());
        auto screen = std::make_unique<ProfileViewController>();
        profile = screen.get();
        nav = setRoot(std::make_unique<NavigationController>(std::move(screen)));
        ASSERT_TRUE(waitFor([this] { return profile->model().has_value(); }, 10000));
    }

    void TearDown() override
    {
        Camera::setFactory({});
        AccountRoadTest::TearDown();
    }

    QByteArray download(const QString& address)
    {
        QNetworkAccessManager network;
        QNetworkReply* reply = network.get(QNetworkRequest(QUrl(address)));
        waitFor([reply] { return reply->isFinished(); }, 10000);
        const QByteArray body = reply->readAll();
        reply->deleteLater();
        return body;
    }

    ProfileViewController* profile = nullptr;
    NavigationController* nav = nullptr;
};

TEST_F(ProfileRoadTest, TheAvatarGoesUpAndComesBackAsTheProfilesPicture)
{
    // Noise, so that the JPEG is large and its Base64 holds every character, "+" and "/" among them.
    QImage noise(900, 700, QImage::Format_RGB32);
    // A fixed linear congruential step seeded with 11 gives the same noise on every run. The top
    // 24 bits of each state become the pixel's RGB.
    quint32 seed = 11;
    for (int y = 0; y < noise.height(); ++y)
        for (int x = 0; x < noise.width(); ++x)
            noise.setPixel(x, y, (seed = seed * 1664525u + 1013904223u) >> 8);
    const QString path = dataDir() + QStringLiteral("/noise.png");
    ASSERT_TRUE(noise.save(path));
    const AvatarPicture expected = AvatarPicture::fromFile(path);
    // These two checks make sure the picture really holds a "+" and is over 100 KiB; otherwise the
    // test would prove nothing.
    ASSERT_TRUE(expected.base64.contains(QLatin1Char('+')));
    ASSERT_GT(expected.base64.size(), 100 * 1024);

    // The old picture address is kept, so the wait ends once the refresh stores a new one.
    const QString before = ProfileCache::value(ProfileCache::kHeadImg);
    auto* avatar = window().findChild<UserPictureCell*>()->userImg();
    ASSERT_TRUE(tap(avatar));
    AlbumPicker::pick(path);
    ASSERT_TRUE(waitFor([&] { return ProfileCache::value(ProfileCache::kHeadImg) != before; }, 10000));
    const QString headImg = ProfileCache::value(ProfileCache::kHeadImg);
    EXPECT_TRUE(headImg.startsWith(sandbox_.origin() + QStringLiteral("/avatar"))) << headImg.toStdString();
    // The downloaded file equals the decoded Base64 that was sent, so no "+" was lost on the way.
    EXPECT_EQ(download(headImg), QByteArray::fromBase64(expected.base64.toLatin1()));
    EXPECT_EQ(avatar->imageUrl(), QUrl(headImg)) << "the row shows the service's picture";
}

TEST_F(ProfileRoadTest, AnEmailAddressWithAPlusIsBoundAsTyped)
{
    ProfileCell* emailRow = nullptr;
    // The e-mail row is found by its left label; if several rows matched, the last one would be
    // kept.
    for (ProfileCell* cell : window().findChildren<ProfileCell*>())
        if (cell->leftLbl()->text() == QStringLiteral("邮箱"))
            emailRow = cell;
    ASSERT_TRUE(tap(emailRow));
    advance(1000);
    auto* bind = qobject_cast<BindEmailViewController*>(nav->topViewController());
    ASSERT_NE(bind, nullptr);
    const QString email = QStringLiteral("shop+rebate@example.cn");
    proveWithCode(bind->emailView(), email);
    ASSERT_TRUE(waitFor([&] { return nav->topViewController() == profile; }, 10000));
    ASSERT_TRUE(waitFor([&] { return emailRow->rightLbl()->text() == email; }, 10000));
    // The address is read back with a fresh getUserInfo post that does not go through the UI or
    // the cache.
    const JsonValue stored =
        post(QStringLiteral("act=api&ctrl=getUserInfo"), {{"token", LoginToken::read()}});
    EXPECT_EQ(stored[QStringLiteral("data")][QStringLiteral("email")].text(), email);
}
