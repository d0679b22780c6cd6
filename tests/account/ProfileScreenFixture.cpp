/*
 * Test helpers for the profile screen tests, run against a ScriptedServer. SetUp points the base
 * URL at that server, stores a login token, scripts the profile and update replies, and makes the
 * camera factory return no device. A screen becomes the root of a NavigationController kept in
 * nav, and the helpers then move the clock, read the server's request log, find rows by their left
 * label and write picture files. TearDown lets pending work run before it undoes the camera
 * factory and the base setup.
 */
#include "ProfileScreenFixture.h"

#include "AlbumPicker.h"
#include "account/ProfileCell.h"
#include "account/ProfileRequest.h"
#include "account/ProfileViewController.h"
#include "account/UserPictureCell.h"
#include "account/UserUpdate.h"
#include "kit/SuperViewController.h"
#include "platform/foundation/Configuration.h"
#include "platform/sdk/Camera.h"
#include "platform/ui/Hud.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/Window.h"
#include "service/LoginToken.h"

#include <QImage>
#include <QLabel>

// The default profile reply. head_img is empty and email, zfb_au and realname are null, so the
// rows cover both stored and never-stored keys. The avatar test replaces the exact text
// "head_img":"" to put in an address, so that spelling must stay.
const QByteArray ProfileScreenFixture::kProfile =
    R"({"success":1,"data":{"nickname":"省钱达人","head_img":"","phone":"13800138000","email":null,)"
    R"("zfb_au":null,"realname":null,"three_nickname":"","address":"浙江省杭州市西湖区","tid":"100001"}})";
const QByteArray ProfileScreenFixture::kAccepted = R"({"success":1,"msg":"修改成功"})";

void ProfileScreenFixture::SetUp()
{
    UiTest::SetUp();
    // This is set before any screen opens, so every request the screens send reaches the scripted
    // server.
    Configuration::shared().set(QStringLiteral("baseUrl"), server.baseUrl());
    LoginToken::store(QStringLiteral("tok-1"));
    server.setReply(ProfileRequest::requestString(), ScriptedServer::Reply::json(kProfile));
    server.setReply(UserUpdate::requestString(), ScriptedServer::Reply::json(kAccepted));
    // A factory that returns nullptr stands for a device without a camera. The camera test
    // installs its own factory.
    Camera::setFactory([]() -> std::unique_ptr<CameraDevice> { return nullptr; });
}

void ProfileScreenFixture::TearDown()
{
    // Settling happens before the factory reset and UiTest::TearDown, while the window and the
    // server still exist.
    settle();
    Camera::setFactory({});
    UiTest::TearDown();
}

void ProfileScreenFixture::openRoot(std::unique_ptr<ViewController> screen)
{
    nav = setRoot(std::make_unique<NavigationController>(std::move(screen)));
    processEvents();
}

ProfileViewController* ProfileScreenFixture::openProfile()
{
    auto* profile = openAlone(std::make_unique<ProfileViewController>());
    // This is EXPECT, not ASSERT, so the screen is returned even when the first refresh never
    // arrives.
    EXPECT_TRUE(waitFor([profile] { return profile->model().has_value(); }));
    return profile;
}

ViewController* ProfileScreenFixture::top()
{
    // Moves the test clock on by 1000 so that a push or pop has finished before the top is read.
    advance(1000);
    processEvents();
    return nav->topViewController();
}

void ProfileScreenFixture::goBack()
{
    EXPECT_TRUE(tapButton(SuperViewController::backButtonName()));
    advance(1000);
    processEvents();
}

QList<ScriptedServer::Request> ProfileScreenFixture::sent(const QString& requestString) const
{
    QList<ScriptedServer::Request> found;
    for (const ScriptedServer::Request& request : server.requests())
        if (request.requestString == requestString)
            found << request;
    return found;
}

const ScriptedServer::Request* ProfileScreenFixture::waitForSent(const QString& requestString, int count)
{
    // Returns nullptr if fewer than count matching requests arrive before waitFor gives up.
    if (!waitFor([&] { return sent(requestString).size() >= count; }))
        return nullptr;
    processEvents();
    int seen = 0;
    // Counts matches in send order and stops at the count-th. For example, with count 2 the second
    // matching request is returned.
    for (const ScriptedServer::Request& request : server.requests())
        if (request.requestString == requestString && ++seen == count)
            return &request;
    return nullptr;
}

void ProfileScreenFixture::settle()
{
    // The condition is never true, so this always waits the full 150 and ignores the result.
    waitFor([] { return false; }, 150);
}

ProfileCell* ProfileScreenFixture::row(const QString& left)
{
    // Hidden cells are skipped, so a row that is no longer visible gives nullptr.
    for (ProfileCell* cell : window().findChildren<ProfileCell*>())
        if (cell->leftLbl()->text() == left && cell->isVisible())
            return cell;
    return nullptr;
}

QString ProfileScreenFixture::pictureFile(const QString& name, const QColor& colour) const
{
    // The picture is 300 by 200. The avatar test expects a 200 by 200 upload, a square taken from
    // its shorter side.
    QImage picture(300, 200, QImage::Format_RGB32);
    picture.fill(colour);
    const QString path = dataDir() + QLatin1Char('/') + name;
    EXPECT_TRUE(picture.save(path));
    return path;
}

void ProfileScreenFixture::chooseAvatar(const QString& path)
{
    auto* cell = window().findChild<UserPictureCell*>();
    // An ASSERT failure returns from this void helper before the tap, and the caller carries on.
    ASSERT_NE(cell, nullptr);
    ASSERT_TRUE(tap(cell->userImg()));
    AlbumPicker::pick(path);
}
