/*
 * Tests the static helpers of Tools. These cover text HUD messages with their show time and delay,
 * HUDs on a given view, and name checks that show their refusal in a HUD. They also cover
 * splitting jids and image paths, calendar-day labels in a given zone, UUIDs, one-pixel images, a
 * dashed line image, and network checks made through a swappable reachability probe. Time is moved
 * with advance() and clock(), so durations are checked to the millisecond.
 */
#include "kit/Tools.h"

#include "platform/net/Reachability.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/TextHud.h"
#include "platform/ui/ViewController.h"
#include "platform/ui/Window.h"
#include "support/UiTest.h"

#include <QLabel>
#include <QRegularExpression>

class ToolsTest : public UiTest
{
protected:
    void TearDown() override
    {
        // Clearing the probe drops the lambda, which captures a finished test's locals by
        // reference.
        Reachability::setProbe({});
        UiTest::TearDown();
    }

    // The text of the topmost text HUD on the view (the window by default), or nothing.
    static QString hudText(const QWidget* view = nullptr)
    {
        const QList<TextHud*> shown = TextHud::visibleHuds(view);
        // The last HUD in the list is taken as the topmost; the delayed-message test relies on the
        // later HUD coming last.
        return shown.isEmpty() ? QString() : shown.last()->text();
    }

    // Every HUD shown so far is gone.
    void clearHuds() { advance(10000); }
};

TEST_F(ToolsTest, AMessageShowsInTheTextHudForItsTimeThenFades)
{
    const QString text = QStringLiteral("感谢您的反馈");
    Tools::showMessage(text);
    const QList<TextHud*> shown = TextHud::visibleHuds();
    ASSERT_EQ(shown.size(), 1);
    const TextHud* hud = shown.first();
    EXPECT_EQ(hud->text(), text);
    EXPECT_TRUE(shows(text));
    const auto* label = hud->findChild<QLabel*>(QStringLiteral("textHudLabel"));
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->font().pixelSize(), 18);
    // The box is the label grown by 20 in each direction, which is 10 on every side.
    EXPECT_EQ(hud->boxRect().size(), label->size() + QSize(20, 20)) << "a margin of 10";
    EXPECT_LE((hud->boxRect().center() - window().rect().center()).manhattanLength(), 2);

    // Timeline for a 1 s message: after one fade time it is fully opaque, at 1000 ms it still
    // shows, and one fade time later it is gone. The show time is counted from the start and the
    // fade-out follows it.
    advance(TextHud::kFadeMs);
    EXPECT_DOUBLE_EQ(hud->alpha(), 1.0);
    advance(1000 - TextHud::kFadeMs);
    EXPECT_EQ(hudText(), text);
    advance(TextHud::kFadeMs);
    EXPECT_EQ(hudText(), QString());
    EXPECT_FALSE(shows(text));

    Tools::showMessageAndTime(text, 2.5F);
    advance(2500);
    EXPECT_EQ(hudText(), text);
    advance(TextHud::kFadeMs);
    EXPECT_EQ(hudText(), QString());
}

TEST_F(ToolsTest, ADelayedMessageWaitsOnTheClock)
{
    // Timeline: the first message appears at 500 ms and shows until 2500. The second appears at
    // 1000 ms and shows until 2000. At 1000 both show with the later one on top, and after 2000
    // plus a fade only the first is left.
    Tools::showMessageAndTimeWithDelay(QStringLiteral("已复制"), 2.0F, 0.5F);
    Tools::showMessageWithDelay(QStringLiteral("已保存"), 1.0F);
    advance(499);
    EXPECT_EQ(hudText(), QString());
    advance(1);
    EXPECT_EQ(hudText(), QStringLiteral("已复制"));
    advance(500);
    EXPECT_EQ(TextHud::visibleHuds().size(), 2);
    EXPECT_EQ(hudText(), QStringLiteral("已保存")) << "the later above";
    advance(1000 + TextHud::kFadeMs);
    EXPECT_EQ(hudText(), QStringLiteral("已复制")) << "shown for 2 seconds from 0.5";
    advance(500);
    EXPECT_TRUE(TextHud::visibleHuds().isEmpty());
}

TEST_F(ToolsTest, AHudOnAViewCoversThatView)
{
    auto screen = std::make_unique<ViewController>();
    auto* panel = new QWidget(screen->view());
    panel->setGeometry(0, 100, 300, 200);
    setRoot(std::move(screen));

    Tools::showHUD(QStringLiteral("加载完成"), panel, 0.5F);
    EXPECT_EQ(hudText(panel), QStringLiteral("加载完成"));
    EXPECT_EQ(hudText(), QString()) << "not on the window";
    TextHud* hud = TextHud::visibleHuds(panel).first();
    // The HUD on a view fills that view and follows its later size.
    EXPECT_EQ(hud->geometry(), panel->rect());
    panel->resize(200, 100);
    EXPECT_EQ(hud->geometry(), panel->rect());
    EXPECT_LE((hud->boxRect().center() - panel->rect().center()).manhattanLength(), 2);

    advance(500 + TextHud::kFadeMs);
    EXPECT_TRUE(TextHud::visibleHuds(panel).isEmpty());
}

TEST_F(ToolsTest, GroupNamesRefuseSpacesAndMoreThanThirtyCharacters)
{
    // Thirty characters is the longest name accepted and thirty-one is refused. The space check
    // comes first, so a long name with a space gets the space message. An empty name is refused
    // with no message.
    const QString thirty(30, u'组');
    const QString thirtyOne(31, u'组');
    struct Case
    {
        QString name;
        bool accepted;
        const char* message;
    };
    for (const Case& c :
         {Case{QStringLiteral("好友"), true, ""}, Case{thirty, true, ""}, Case{QString(), false, ""},
          Case{QStringLiteral("我的 好友"), false, "分组名字不能包含空格"},
          Case{thirtyOne, false, "分组名字不能大于30个字"},
          Case{thirtyOne + QStringLiteral(" "), false, "分组名字不能包含空格"}}) {
        SCOPED_TRACE(c.name.toStdString());
        EXPECT_EQ(Tools::checkGroupName(c.name), c.accepted);
        EXPECT_EQ(hudText(), QString::fromUtf8(c.message));
        clearHuds();
    }
}

TEST_F(ToolsTest, GroupChatNamesRefuseEmptyNamesSpacesAndMoreThanThirtyCharacters)
{
    struct Case
    {
        QString name;
        bool accepted;
        const char* message;
    };
    // Unlike group names, an empty chat name is refused with a message of its own.
    for (const Case& c :
         {Case{QStringLiteral("家人群"), true, ""}, Case{QString(30, u'群'), true, ""},
          Case{QString(), false, "群名称不能为空"}, Case{QStringLiteral(" "), false, "群名称不能包含空格"},
          Case{QString(31, u'群'), false, "群名称不能超过30个字"}}) {
        SCOPED_TRACE(c.name.toStdString());
        EXPECT_EQ(Tools::checkGroupChatName(c.name), c.accepted);
        EXPECT_EQ(hudText(), QString::fromUtf8(c.message));
        clearHuds();
    }
}

TEST_F(ToolsTest, JidHandleKeepsWhatComesBeforeTheFirstSlash)
{
    struct Case
    {
        const char* jid;
        const char* bare;
    };
    // Only a non-empty part before the first slash is taken: "a/b/c" gives "a", while "/phone" is
    // returned whole.
    for (const Case& c : {Case{"user@host/phone", "user@host"}, Case{"a/b/c", "a"}, Case{"/phone", "/phone"},
                          Case{"user@host", "user@host"}, Case{"", ""}}) {
        SCOPED_TRACE(c.jid);
        EXPECT_EQ(Tools::jidHandle(QString::fromUtf8(c.jid)), QString::fromUtf8(c.bare));
    }
}

TEST_F(ToolsTest, ImgPathHandleSplitsAtTheFirstSemicolon)
{
    struct Case
    {
        const char* path;
        bool forward;
        const char* part;
    };
    // Forward gives the part before the first ';' and back gives everything after it, so "a;b;c"
    // back gives "b;c". With no ';', forward gives the whole path and back gives nothing.
    for (const Case& c :
         {Case{"big.jpg;small.jpg", true, "big.jpg"}, Case{"big.jpg;small.jpg", false, "small.jpg"},
          Case{"a;b;c", false, "b;c"}, Case{";small.jpg", true, ""}, Case{"big.jpg", true, "big.jpg"},
          Case{"big.jpg", false, ""}, Case{"", true, ""}, Case{"", false, ""}}) {
        SCOPED_TRACE(std::string(c.path) + (c.forward ? " forward" : " back"));
        EXPECT_EQ(Tools::imgPathHandle(QString::fromUtf8(c.path), c.forward), QString::fromUtf8(c.part));
    }
}

// Days are calendar days where the user is: 23:59 yesterday is yesterday even a minute ago.
TEST_F(ToolsTest, DateHandleNamesTheCalendarDayInTheZone)
{
    const QTimeZone shanghai(QByteArrayLiteral("Asia/Shanghai"));
    // The cases depend on the zone data being present, so the test stops if the zone is missing.
    ASSERT_TRUE(shanghai.isValid());
    const auto at = [&](int month, int day, int hour, int minute, int second = 0) {
        return QDateTime(QDate(2024, month, day), QTime(hour, minute, second), shanghai).toSecsSinceEpoch();
    };
    // at() returns seconds and the clock takes milliseconds, so "now" is 08:00 on 10 March.
    clock().setNow(at(3, 10, 8, 0) * 1000);
    struct Case
    {
        qint64 time;
        const char* text;
    };
    // The last three cases label times from the past three days as today, yesterday or the day
    // before, and earlier times as month-day. A time later today still counts as today, while
    // tomorrow at 01:00 is shown as "03-11 01:00".
    for (const Case& c : {Case{at(3, 10, 7, 59), "今天 07:59"}, Case{at(3, 10, 0, 0), "今天 00:00"},
                          Case{at(3, 9, 23, 59, 59), "昨天 23:59"}, Case{at(3, 9, 22, 0), "昨天 22:00"},
                          Case{at(3, 9, 0, 0), "昨天 00:00"}, Case{at(3, 8, 23, 59), "前天 23:59"},
                          Case{at(3, 8, 0, 0), "前天 00:00"}, Case{at(3, 7, 23, 59), "03-07 23:59"},
                          Case{at(2, 1, 12, 30), "02-01 12:30"}, Case{at(3, 10, 20, 0), "今天 20:00"},
                          Case{at(3, 11, 1, 0), "03-11 01:00"}}) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(Tools::dateHandle(c.time, shanghai), QString::fromUtf8(c.text));
    }

    clock().setNow(at(3, 10, 23, 59, 59) * 1000);
    EXPECT_EQ(Tools::dateHandle(at(3, 10, 0, 0), shanghai), QStringLiteral("今天 00:00")) << "86399 s ago";
    EXPECT_EQ(Tools::dateHandle(at(3, 9, 23, 59, 59), shanghai), QStringLiteral("昨天 23:59"))
        << "86400 s ago";
}

TEST_F(ToolsTest, DateHandleReadsTheDayInTheGivenZone)
{
    const QTimeZone shanghai(QByteArrayLiteral("Asia/Shanghai"));
    const QTimeZone utc = QTimeZone::utc();
    // 00:30 on 10 March in Shanghai is still 9 March in UTC.
    clock().setNow(QDateTime(QDate(2024, 3, 10), QTime(0, 30), shanghai).toMSecsSinceEpoch());
    // The time is 23:00 on 9 March in Shanghai, which is 15:00 UTC. "Now" is 16:30 UTC on 9 March,
    // so the same moment is yesterday in Shanghai but today in UTC.
    const qint64 time = QDateTime(QDate(2024, 3, 9), QTime(23, 0), shanghai).toSecsSinceEpoch();
    EXPECT_EQ(Tools::dateHandle(time, shanghai), QStringLiteral("昨天 23:00"));
    EXPECT_EQ(Tools::dateHandle(time, utc), QStringLiteral("今天 15:00"));
}

TEST_F(ToolsTest, CreateUuidGivesAFreshLowerCaseUuid)
{
    static const QRegularExpression shape(
        QStringLiteral("^[0-9a-f]{8}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{12}$"));
    const QString first = Tools::createUuid();
    EXPECT_TRUE(shape.match(first).hasMatch()) << first.toStdString();
    // A second call gives a different UUID.
    EXPECT_NE(Tools::createUuid(), first);
}

TEST_F(ToolsTest, CreateImageWithColorGivesOnePixelOfIt)
{
    // Transparent is among the colours and whole rgba values are compared, so alpha must be kept
    // too.
    for (const QColor& color : {QColor(244, 62, 121), QColor(Qt::transparent), QColor(255, 255, 255)}) {
        const QImage image = Tools::createImageWithColor(color);
        EXPECT_EQ(image.size(), QSize(1, 1));
        EXPECT_EQ(image.pixelColor(0, 0).rgba(), color.rgba());
    }
}

TEST_F(ToolsTest, AddImaginaryLineReplacesTheImageViewsWithAGrayDashedTopLine)
{
    QWidget view;
    view.resize(200, 40);
    new ImageView(&view);
    auto* label = new QLabel(QStringLiteral("订单"), &view);

    // Called twice, and on a view that already had an image view, it still leaves one image view
    // among the direct children. The label is left in place.
    Tools::addImaginaryLineInView(&view);
    Tools::addImaginaryLineInView(&view);

    const QList<ImageView*> lines = view.findChildren<ImageView*>(Qt::FindDirectChildrenOnly);
    ASSERT_EQ(lines.size(), 1);
    EXPECT_EQ(label->parent(), &view);
    const ImageView* line = lines.first();
    EXPECT_EQ(line->geometry(), QRect(0, 0, 320, 480));
    const QImage image = line->image().toImage();
    QList<int> alphas;
    // Row 0 is sampled across the view's width: some pixels have alpha and the lowest alpha is
    // below the highest, so the line has gaps.
    for (int x = 0; x < 200; ++x)
        alphas.append(image.pixelColor(x, 0).alpha());
    EXPECT_GT(*std::max_element(alphas.cbegin(), alphas.cend()), 0);
    EXPECT_LT(*std::min_element(alphas.cbegin(), alphas.cend()),
              *std::max_element(alphas.cbegin(), alphas.cend()))
        << "dashed, not solid";
    // Equal red, green and blue make the ink gray.
    const QColor ink = image.pixelColor(1, 0);
    EXPECT_EQ(ink.red(), ink.green());
    EXPECT_EQ(ink.green(), ink.blue());
    EXPECT_EQ(image.pixelColor(250, 0).alpha(), 0) << "the line ends at the view's width";
    EXPECT_EQ(image.pixelColor(10, 3).alpha(), 0);
}

TEST_F(ToolsTest, NetworkChecksFollowTheReachabilityOfTheDevice)
{
    QStringList hosts;
    Reachability::Status status = Reachability::Status::ReachableViaWiFi;
    // The probe records each host it is asked about and returns whatever status holds at that
    // moment, so changing status changes the next answer.
    Reachability::setProbe([&](const QString& host) {
        hosts.append(host);
        return status;
    });
    struct Case
    {
        Reachability::Status status;
        bool reachable;
        int number;
    };
    for (const Case& c : {Case{Reachability::Status::ReachableViaWiFi, true, Tools::StatusViaWiFi},
                          Case{Reachability::Status::ReachableViaWWAN, true, Tools::StatusViaWWAN},
                          Case{Reachability::Status::NotReachable, false, Tools::StatusNotReachable}}) {
        SCOPED_TRACE(c.number);
        status = c.status;
        EXPECT_EQ(Tools::testConnection(), c.reachable);
        // isConnection must reflect the status the probe returns at the time of the call.
        EXPECT_EQ(Tools::isConnection(), c.number) << "answered now, not on a later report";
    }
    EXPECT_EQ(hosts.first(), QStringLiteral("0.0.0.0"));
    EXPECT_FALSE(logContains(QStringLiteral("Could not recover")));

    // An unknown status makes testConnection return false and log the reachability error, and
    // makes isConnection return StatusUnknown.
    status = Reachability::Status::Unknown;
    EXPECT_FALSE(Tools::testConnection());
    EXPECT_TRUE(logContains(QStringLiteral("Error. Could not recover network reachability flags")));
    EXPECT_EQ(Tools::isConnection(), Tools::StatusUnknown);
}
