#include "account/ProfileViewController.h"

#include "ProfileScreenFixture.h"
#include "account/BindEmailViewController.h"
#include "account/BlindAliPayViewController.h"
#include "account/BlindPhoneViewController.h"
#include "account/GetProvinceViewController.h"
#include "account/MineStyle.h"
#include "account/ProfileCache.h"
#include "account/ProfileCell.h"
#include "account/ProfileRequest.h"
#include "account/ProfileUpdate.h"
#include "account/RenameViewController.h"
#include "account/UserPictureCell.h"
#include "account/UserUpdate.h"
#include "platform/foundation/NotificationCenter.h"
#include "platform/foundation/UserDefaults.h"
#include "platform/sdk/Camera.h"
#include "platform/ui/Alert.h"
#include "platform/ui/Hud.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/OneLineLabel.h"
#include "platform/ui/Window.h"
#include "support/FakeCamera.h"

#include <QFile>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

namespace {
using Reply = ScriptedServer::Reply;

QColor textColour(const QLabel* label)
{
    return label->palette().color(QPalette::WindowText);
}

QColor middleColour(const ImageView* view)
{
    const QImage image = view->image().toImage();
    return image.pixelColor(image.width() / 2, image.height() / 2);
}
} // namespace

class ProfileViewControllerTest : public ProfileScreenFixture
{
};

// The rows show the cache as the refresh left it: a value, a placeholder in the accent colour for an
// empty text, nothing for a key never stored; the Taobao row has no arrow.
TEST_F(ProfileViewControllerTest, RowsShowTheCachedProfile)
{
    ProfileViewController* profile = openProfile();
    EXPECT_EQ(profile->title(), QStringLiteral("个人资料"));
    struct Case
    {
        const char* left;
        const char* right;
        bool placeholder;
        bool arrow;
    };
    const Case cases[] = {
        {"昵称", "省钱达人", false, true}, {"淘宝账号", "请登录您的淘宝账号", true, false},
        {"支付宝", "", false, true},       {"手机号", "13800138000", false, true},
        {"邮箱", "", false, true},         {"所在地", "浙江省杭州市西湖区", false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.left);
        ProfileCell* cell = row(QString::fromUtf8(c.left));
        ASSERT_NE(cell, nullptr);
        EXPECT_EQ(cell->rightLbl()->text(), QString::fromUtf8(c.right));
        EXPECT_EQ(textColour(cell->rightLbl()) == MineStyle::kAccent, c.placeholder);
        EXPECT_EQ(cell->moreImg()->isVisible(), c.arrow);
    }
    EXPECT_TRUE(shows(QStringLiteral("账号")));

    UserDefaults::standardUserDefaults().setObject(QStringLiteral(""), ProfileCache::kAddress);
    UserDefaults::standardUserDefaults().setObject(QStringLiteral(""), ProfileCache::kZfbAu);
    profile->reloadData();
    EXPECT_EQ(row(QStringLiteral("所在地"))->rightLbl()->text(), QStringLiteral("请选择您的所在地"));
    EXPECT_EQ(textColour(row(QStringLiteral("所在地"))->rightLbl()), MineStyle::kAccent);
    EXPECT_EQ(row(QStringLiteral("支付宝"))->rightLbl()->text(), QStringLiteral("立即绑定拿返利"));
}

// A right-aligned plain label cut a long account at its start, through a glyph: the value shrinks to
// a readable size, then keeps both its ends.
TEST_F(ProfileViewControllerTest, ALongValueKeepsBothEndsAtAReadableSize)
{
    const QString account = QStringLiteral("zhangsan.a.very.long.alipay.acct@example-mail.com");
    ProfileViewController* profile = openProfile();
    UserDefaults::standardUserDefaults().setObject(account, ProfileCache::kZfbAu);
    profile->reloadData();
    auto* value = qobject_cast<OneLineLabel*>(row(QStringLiteral("支付宝"))->rightLbl());
    ASSERT_NE(value, nullptr) << "a plain label cuts through a glyph";
    EXPECT_EQ(value->text(), account);
    EXPECT_GE(value->fittedScale() * value->font().pixelSize(), OneLineLabel::kSmallestReadableSize);
    const QString shown = value->shownText();
    EXPECT_TRUE(shown.startsWith(QStringLiteral("zhang"))) << shown.toStdString();
    EXPECT_TRUE(shown.endsWith(QStringLiteral("mail.com"))) << shown.toStdString();
    EXPECT_TRUE(shown.contains(QChar(0x2026))) << shown.toStdString();
}

// Each row opens its screen with the tab bar hidden; the Taobao row does nothing.
TEST_F(ProfileViewControllerTest, RowsOpenTheirScreens)
{
    openProfile();
    struct Case
    {
        const char* left;
        const char* title;
    };
    const Case cases[] = {{"昵称", "修改昵称"}, {"支付宝", "设置支付宝"}, {"手机号", "绑定手机号码"},
                          {"邮箱", "绑定邮箱"}, {"所在地", "选择省份"},   {"淘宝账号", "个人资料"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.left);
        ASSERT_TRUE(tap(row(QString::fromUtf8(c.left))));
        ViewController* shown = top();
        EXPECT_EQ(shown->title(), QString::fromUtf8(c.title));
        if (nav->viewControllers().size() > 1) {
            EXPECT_TRUE(shown->hidesBottomBarWhenPushed());
            nav->popViewController(false);
            processEvents();
        }
        Hud::progress().dismiss();
    }
}

// Every local change goes to the service as the profile update; only a phone binding adds "phone".
TEST_F(ProfileViewControllerTest, EachChangeSendsTheUpdateWithItsFields)
{
    openProfile();
    const QStringList common{"address", "email", "nickname", "sign", "time", "token"};
    struct Case
    {
        const char* what;
        std::function<void()> change;
        QStringList keys;
    };
    const Case cases[] = {
        {"rename", [] { ProfileCache::storeNickname(QStringLiteral("小明")); }, common},
        {"area",
         [] {
             ProfileCache::storeArea(QStringLiteral("北京市"), QStringLiteral("北京市"),
                                     QStringLiteral("海淀区"));
         },
         common},
        {"e-mail", [] { ProfileCache::storeEmail(QStringLiteral("a+b@example.cn")); }, common},
        {"phone", [] { ProfileCache::storePhone(QStringLiteral("13900139000")); },
         QStringList(common) << QStringLiteral("phone")},
    };
    int updates = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        c.change();
        const ScriptedServer::Request* update = waitForSent(UserUpdate::requestString(), ++updates);
        ASSERT_NE(update, nullptr);
        QStringList keys;
        for (const auto& [key, value] : update->formFields)
            keys << key;
        keys.sort();
        QStringList expected = c.keys;
        expected.sort();
        EXPECT_EQ(keys, expected);
        EXPECT_EQ(update->field(QStringLiteral("token")), QStringLiteral("tok-1"));
        waitForSent(ProfileRequest::requestString(), updates + 1);
    }
    EXPECT_EQ(sent(UserUpdate::requestString()).at(2).field(QStringLiteral("email")),
              QStringLiteral("a+b@example.cn"));
}

// The service refusing the update puts the name and area it last accepted back, in the cache and on
// the rows; a refresh does not follow.
TEST_F(ProfileViewControllerTest, ARefusedUpdateRestoresTheCachedValues)
{
    openProfile();
    server.setReply(UserUpdate::requestString(), Reply::json(R"({"success":0,"msg":"昵称含有敏感词"})"));
    ProfileCache::storeNickname(QStringLiteral("坏名字"));
    ProfileCache::storeArea(QStringLiteral("北京市"), QStringLiteral("北京市"), QStringLiteral("海淀区"));
    ASSERT_NE(waitForSent(UserUpdate::requestString(), 2), nullptr);
    ASSERT_TRUE(waitFor([] { return Hud::message().text() == QStringLiteral("昵称含有敏感词"); }));
    settle();
    EXPECT_EQ(ProfileCache::value(ProfileCache::kNickname), QStringLiteral("省钱达人"));
    EXPECT_EQ(ProfileCache::value(ProfileCache::kAddress), QStringLiteral("浙江省杭州市西湖区"));
    EXPECT_EQ(row(QStringLiteral("昵称"))->rightLbl()->text(), QStringLiteral("省钱达人"));
    EXPECT_EQ(row(QStringLiteral("所在地"))->rightLbl()->text(), QStringLiteral("浙江省杭州市西湖区"));
    EXPECT_EQ(sent(ProfileRequest::requestString()).size(), 1);

    server.setReply(UserUpdate::requestString(), Reply::with("text/html", "<html>down</html>", 502));
    ProfileCache::storeNickname(QStringLiteral("小明"));
    ASSERT_NE(waitForSent(UserUpdate::requestString(), 3), nullptr);
    settle();
    EXPECT_EQ(ProfileCache::value(ProfileCache::kNickname), QStringLiteral("小明"))
        << "a transport failure keeps the local value for the next try";
}

// After a logout the cache is empty; while the profile has not come in, an edit would send empty texts
// for what the service holds. It is refused, the profile is asked for again, and the next edit goes
// out with the service's values.
TEST_F(ProfileViewControllerTest, AnEditBeforeTheProfileHasComeInSendsNothingAndTheNextOneGoesOnceItHas)
{
    ProfileCache::clear();
    server.setReply(ProfileRequest::requestString(), Reply::with("text/html", "<html>down</html>", 502));
    openAlone(std::make_unique<ProfileViewController>());
    ASSERT_NE(waitForSent(ProfileRequest::requestString(), 1), nullptr);
    settle();
    server.setReply(ProfileRequest::requestString(), Reply::json(kProfile));

    ProfileCache::storeNickname(QStringLiteral("小明"));
    EXPECT_EQ(Hud::message().text(), ProfileUpdate::kNotLoadedText);
    EXPECT_TRUE(ProfileCache::value(ProfileCache::kNickname).isNull());
    EXPECT_EQ(row(QStringLiteral("昵称"))->rightLbl()->text(), QString());
    ASSERT_NE(waitForSent(ProfileRequest::requestString(), 2), nullptr);
    ASSERT_TRUE(waitFor([] { return ProfileCache::isLoaded(); }));
    EXPECT_TRUE(sent(UserUpdate::requestString()).isEmpty());

    ProfileCache::storeNickname(QStringLiteral("小明"));
    const ScriptedServer::Request* update = waitForSent(UserUpdate::requestString(), 1);
    ASSERT_NE(update, nullptr);
    EXPECT_EQ(update->field(QStringLiteral("nickname")), QStringLiteral("小明"));
    EXPECT_EQ(update->field(QStringLiteral("address")), QStringLiteral("浙江省杭州市西湖区"));
}

// The service took the new phone; the refresh after it fails, and the row shows the new phone all the
// same.
TEST_F(ProfileViewControllerTest, AnAcceptedUpdateShowsOnTheRowsWhenTheRefreshAfterItFails)
{
    openProfile();
    server.setReply(ProfileRequest::requestString(), Reply::with("text/html", "<html>down</html>", 502));
    ProfileCache::storePhone(QStringLiteral("13900139000"));
    ASSERT_NE(waitForSent(UserUpdate::requestString(), 1), nullptr);
    ASSERT_NE(waitForSent(ProfileRequest::requestString(), 2), nullptr);
    settle();
    EXPECT_EQ(row(QStringLiteral("手机号"))->rightLbl()->text(), QStringLiteral("13900139000"));
}

// The avatar: the album's picture shows at once and goes up as Base64 JPEG; success says "保存成功"
// and sends the profile update; an upload that does not go through puts the picture before back.
TEST_F(ProfileViewControllerTest, TheAvatarIsUploadedAndAFailedUploadPutsTheOldOneBack)
{
    openProfile();
    auto* avatar = window().findChild<UserPictureCell*>()->userImg();
    const QColor before = middleColour(avatar);

    server.setReply(UserUpdate::requestString(), Reply::json(R"({"success":0,"msg":"图片太大"})"));
    chooseAvatar(pictureFile(QStringLiteral("red.png"), Qt::red));
    const ScriptedServer::Request* upload = waitForSent(UserUpdate::requestString(), 1);
    ASSERT_NE(upload, nullptr);
    const QByteArray jpeg = QByteArray::fromBase64(upload->field(QStringLiteral("img")).toLatin1());
    EXPECT_TRUE(jpeg.startsWith("\xff\xd8")) << "a JPEG";
    EXPECT_EQ(QImage::fromData(jpeg).size(), QSize(200, 200)) << "a centred square";
    QStringList keys;
    for (const auto& [key, value] : upload->formFields)
        keys << key;
    EXPECT_EQ(keys.size(), 4) << keys.join(QLatin1Char(',')).toStdString();
    ASSERT_TRUE(waitFor([] { return Hud::message().text() == QStringLiteral("图片太大"); }));
    settle();
    EXPECT_EQ(middleColour(avatar), before) << "the refused picture is gone";

    server.setReply(UserUpdate::requestString(), Reply::with("text/html", "<html>down</html>", 502));
    chooseAvatar(pictureFile(QStringLiteral("green.png"), Qt::green));
    ASSERT_NE(waitForSent(UserUpdate::requestString(), 2), nullptr);
    settle();
    EXPECT_EQ(middleColour(avatar), before) << "and so is one that never arrived";

    // The profile update that follows is held, so that the notice stays up to be read.
    server.setReply(UserUpdate::requestString(), Reply::json(kAccepted));
    QObject listener;
    NotificationCenter::defaultCenter().addObserver(
        &listener, ProfileCache::kEditProfile,
        [this](const Notification&) { server.setReply(UserUpdate::requestString(), Reply::never()); });
    chooseAvatar(pictureFile(QStringLiteral("blue.png"), Qt::blue));
    ASSERT_NE(waitForSent(UserUpdate::requestString(), 3), nullptr);
    const ScriptedServer::Request* update = waitForSent(UserUpdate::requestString(), 4);
    ASSERT_NE(update, nullptr);
    EXPECT_TRUE(update->hasField(QStringLiteral("nickname"))) << "the profile update follows";
    EXPECT_EQ(Hud::progress().text(), QStringLiteral("保存成功"));
    EXPECT_GT(middleColour(avatar).blue(), 200) << "the accepted picture stays";
    server.answerHeld(UserUpdate::requestString(), Reply::json(kAccepted));
    ASSERT_TRUE(waitFor([] { return Hud::progress().text() == QStringLiteral("修改成功"); }));
    EXPECT_NE(waitForSent(ProfileRequest::requestString(), 2), nullptr) << "and the refresh";
}

// The cache names the new picture only once the refresh after the profile update is in: the reload
// on the update's "修改成功" does not bring the old picture back, and the new address loads over the
// chosen picture, not over the blank avatar.
TEST_F(ProfileViewControllerTest, TheAvatarChangesOnceWhileTheUpdateAndTheRefreshFollow)
{
    const auto profileWithAvatar = [this](const char* name) {
        QByteArray profile = kProfile;
        const QByteArray field = R"("head_img":")" + server.baseUrl().toLatin1() + name + '"';
        profile.replace(R"("head_img":"")", field);
        return Reply::json(profile);
    };
    server.setReply(QStringLiteral("avatar=old"), Reply::png(Qt::red));
    server.setReply(ProfileRequest::requestString(), profileWithAvatar("avatar=old"));
    openProfile();
    auto* avatar = window().findChild<UserPictureCell*>()->userImg();
    ASSERT_TRUE(waitFor([avatar] { return middleColour(avatar).red() > 200; }));

    server.setReply(ProfileRequest::requestString(), Reply::never());
    server.setReply(QStringLiteral("avatar=new"), Reply::never());
    chooseAvatar(pictureFile(QStringLiteral("blue.png"), Qt::blue));
    ASSERT_TRUE(waitFor([] { return Hud::progress().text() == QStringLiteral("修改成功"); }));
    ASSERT_NE(waitForSent(ProfileRequest::requestString(), 2), nullptr);
    settle();
    EXPECT_GT(middleColour(avatar).blue(), 200) << "after the update, before the refresh";

    server.answerHeld(ProfileRequest::requestString(), profileWithAvatar("avatar=new"));
    ASSERT_TRUE(waitFor([this] { return !sent(QStringLiteral("avatar=new")).isEmpty(); }));
    settle();
    EXPECT_GT(middleColour(avatar).blue(), 200) << "while the new address loads";
    EXPECT_EQ(avatar->imageUrl().query(), QStringLiteral("avatar=new"));
    server.answerHeld(QStringLiteral("avatar=new"), Reply::png(Qt::blue));
}

TEST_F(ProfileViewControllerTest, AFileThatIsNoPictureSendsNothing)
{
    openProfile();
    const QString path = dataDir() + QStringLiteral("/notes.png");
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("not a picture");
    file.close();
    chooseAvatar(path);
    ASSERT_TRUE(waitFor([] { return Hud::progress().text() == QStringLiteral("更换头像失败了~"); }));
    settle();
    EXPECT_TRUE(sent(UserUpdate::requestString()).isEmpty());
}

// The avatar sheet's way out is its first button, "取消", drawn as a warning: Escape takes it too.
TEST_F(ProfileViewControllerTest, EscapeClosesTheAvatarSheetAsItsCancelButtonWould)
{
    openProfile();
    ASSERT_TRUE(tap(window().findChild<UserPictureCell*>()->userImg()));
    processEvents();
    ASSERT_EQ(Alert::visibleAlerts().size(), 1);
    QTest::keyClick(&window(), Qt::Key_Escape);
    processEvents();
    EXPECT_TRUE(Alert::visibleAlerts().isEmpty());
    EXPECT_EQ(nav->presentedViewController(), nullptr) << "no album opened";
}

// Where the device has a camera the sheet offers it, and the picture it takes becomes the avatar.
TEST_F(ProfileViewControllerTest, TheCameraIsOfferedWhereThereIsOneAndItsShotBecomesTheAvatar)
{
    auto camera = std::make_shared<FakeCamera::State>();
    Camera::setFactory([camera] { return std::make_unique<FakeCamera>(camera); });
    openProfile();
    auto* avatar = window().findChild<UserPictureCell*>()->userImg();
    ASSERT_TRUE(tap(avatar));
    processEvents();
    ASSERT_FALSE(Alert::visibleAlerts().isEmpty());
    EXPECT_EQ(Alert::visibleAlerts().last()->buttonTitles(),
              (QStringList{QStringLiteral("取消"), QStringLiteral("拍照"), QStringLiteral("相册中获取")}));
    ASSERT_TRUE(Alert::visibleAlerts().last()->tapButton(QStringLiteral("拍照")));
    processEvents();
    EXPECT_TRUE(camera->running);

    QImage frame(400, 300, QImage::Format_RGB32);
    frame.fill(Qt::blue);
    camera->feed(frame);
    ASSERT_TRUE(tapButton(QStringLiteral("shutterButton")));
    EXPECT_FALSE(camera->running) << "the camera stops with the shot";
    const ScriptedServer::Request* upload = waitForSent(UserUpdate::requestString(), 1);
    ASSERT_NE(upload, nullptr);
    const QImage sent =
        QImage::fromData(QByteArray::fromBase64(upload->field(QStringLiteral("img")).toLatin1()));
    EXPECT_EQ(sent.size(), QSize(300, 300)) << "a centred square of the shot";
    EXPECT_EQ(QColor(sent.pixel(150, 150)).blue() > 200, true);
    advance(1000);
    EXPECT_EQ(nav->presentedViewController(), nullptr) << "the camera screen is gone";
}
