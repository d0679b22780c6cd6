/*
 * Drives the shake-history screen against a ScriptedServer. Each test stores or removes a login
 * token, scripts the reply to the screen's one records request, and pushes the screen on a
 * navigation stack. It then waits for that request and for the progress spinner to end. records()
 * wraps rows in a success envelope, and record(i) builds one row whose info and time carry i. The
 * tests read the screen's data array, table view, cells and HUD texts to check the list, empty and
 * refused replies, and how a long record fits a narrow screen.
 */
#include "promotions/ShakeHistoryViewController.h"

#include "kit/SuperViewController.h"
#include "platform/foundation/Configuration.h"
#include "platform/ui/Hud.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/OneLineLabel.h"
#include "platform/ui/TableView.h"
#include "platform/ui/Window.h"
#include "promotions/ShakeHistoryCell.h"
#include "service/LoginToken.h"
#include "support/ScriptedServer.h"
#include "support/UiTest.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>

namespace {
using Reply = ScriptedServer::Reply;
// The key the server matches requests by is taken from the screen itself, so the tests follow its
// request string.
const QString kRecords = ShakeHistoryViewController::kRequest;

Reply records(const QJsonArray& rows)
{
    // Here success is the number 1; the "text one" case below sends the string "1" and expects the
    // screen to show msg and no list.
    return Reply::json(
        QJsonDocument(QJsonObject{{QStringLiteral("success"), 1}, {QStringLiteral("data"), rows}})
            .toJson(QJsonDocument::Compact));
}

QJsonObject record(int i)
{
    return {{QStringLiteral("id"), QString::number(i)},
            {QStringLiteral("uid"), QStringLiteral("1")},
            {QStringLiteral("type"), QStringLiteral("1")},
            {QStringLiteral("info"), QStringLiteral("摇中第%1件好物").arg(i)},
            {QStringLiteral("time"), QStringLiteral("2026-12-14 10:%1").arg(i, 2, 10, QLatin1Char('0'))}};
}
} // namespace

class ShakeHistoryViewControllerTest : public UiTest
{
protected:
    void SetUp() override
    {
        UiTest::SetUp();
        Configuration::shared().set(QStringLiteral("baseUrl"), server.baseUrl());
        nav = setRoot(std::make_unique<NavigationController>(std::make_unique<SuperViewController>()));
    }

    // Returns only after the single request has gone out and the HUD is no longer a spinner or
    // shows a message, so the reply has been handled before the caller looks at the screen.
    ShakeHistoryViewController* open()
    {
        auto history = std::make_unique<ShakeHistoryViewController>();
        ShakeHistoryViewController* screen = history.get();
        nav->pushViewController(std::move(history), false);
        waitFor([this] { return server.requestCount() == 1; });
        // The wait results are not checked here; each test asserts on its own wait afterwards.
        waitFor([] { return Hud::progress().kind() != Hud::Kind::Progress || Hud::message().isVisible(); });
        return screen;
    }

    ScriptedServer server;
    NavigationController* nav = nullptr;
};

// Every record shows in one list, its text on the left in the accent colour and its time on the
// right; nothing asks for more.
TEST_F(ShakeHistoryViewControllerTest, ListsEveryRecordInOneList)
{
    LoginToken::store(QStringLiteral("tok-9"));
    QJsonArray rows;
    for (int i = 1; i <= 23; ++i)
        rows.append(record(i));
    // Row 24 carries only an id; it still counts as a record, and its cell must come out with
    // empty texts.
    rows.append(QJsonObject{{QStringLiteral("id"), QStringLiteral("24")}});
    server.setReply(kRecords, records(rows));

    ShakeHistoryViewController* screen = open();
    ASSERT_TRUE(waitFor([screen] { return screen->dataArray().size() == 24; }));
    EXPECT_EQ(screen->title(), QStringLiteral("摇奖记录"));
    EXPECT_FALSE(Hud::progress().isVisible());
    ASSERT_NE(screen->xy_TableView(), nullptr);
    // 24 rows at 44 each gives 1056 for the whole list.
    EXPECT_EQ(screen->xy_TableView()->rowsHeight(), 24 * 44);
    ShakeHistoryCell* first = screen->cellAt(0);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->leftLable()->text(), QStringLiteral("摇中第1件好物"));
    EXPECT_EQ(first->rightLable()->text(), QStringLiteral("2026-12-14 10:01"));
    EXPECT_EQ(first->leftLable()->palette().color(QPalette::WindowText), QColor(244, 62, 121));
    EXPECT_EQ(screen->xy_TableView()->contentSize().height(), 24 * 44) << "the list ends at its last row";
    // Fewer visible cells than records means cells exist only for rows in view; scrolling to row
    // 23 then makes that cell.
    EXPECT_LT(screen->xy_TableView()->visibleCells().size(), 24) << "rows only for the records in view";
    screen->xy_TableView()->scrollToRowAtIndexPath(23);
    ASSERT_NE(screen->cellAt(23), nullptr);
    EXPECT_EQ(screen->cellAt(23)->leftLable()->text(), QString()) << "a record without info shows nothing";
    EXPECT_EQ(screen->cellAt(23)->rightLable()->text(), QString());
    // One request in all: no further page is fetched after the 24 rows.
    EXPECT_EQ(server.requestCount(), 1);
    EXPECT_EQ(server.requests().first().field(QStringLiteral("token")), QStringLiteral("tok-9"));
}

// An empty history says how to get one, a refusal shows the service's message and no list, and a
// logged-out user's request still goes out with an empty token.
TEST_F(ShakeHistoryViewControllerTest, EmptyAndRefusedHistories)
{
    LoginToken::remove();
    // Each case gives the reply, whether a table view must exist afterwards, and the text expected
    // in either HUD.
    struct Case
    {
        const char* name;
        Reply reply;
        bool table;
        const char* shows;
    };
    const QList<Case> cases{
        {"empty", records({}), true, "请先去摇一摇才会有记录哦~"},
        {"refused", Reply::json(R"({"success":0,"msg":"服务繁忙"})"), false, "服务繁忙"},
        {"text one", Reply::json(R"({"success":"1","msg":"格式不对","data":[]})"), false, "格式不对"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Both HUDs are cleared first, so the wait below can only match text from this case's
        // reply.
        Hud::progress().dismiss();
        Hud::message().dismiss();
        server.setReply(kRecords, c.reply);
        // Requests from earlier cases stay recorded, so the count is compared with the running
        // total.
        const int before = server.requestCount();
        auto history = std::make_unique<ShakeHistoryViewController>();
        ShakeHistoryViewController* screen = history.get();
        nav->pushViewController(std::move(history), false);
        ASSERT_TRUE(waitFor([&] { return server.requestCount() == before + 1; }));
        ASSERT_TRUE(waitFor([&] {
            return Hud::progress().text() == QString::fromUtf8(c.shows) ||
                   Hud::message().text() == QString::fromUtf8(c.shows);
        }));
        EXPECT_EQ(screen->xy_TableView() != nullptr, c.table);
        // With the token removed, the field is still sent, only empty; the next line checks it is
        // present at all.
        EXPECT_EQ(server.requests().last().field(QStringLiteral("token")), QString());
        EXPECT_TRUE(server.requests().last().hasField(QStringLiteral("token")));
        // Popping back to the root means each case pushes a fresh screen.
        nav->popViewController(false);
    }
}

// On the narrow screen a long record keeps its amount, the part at its end, at a readable size, and
// the time shows whole: the text gives up its middle, not a cut glyph of "返7.60元".
TEST_F(ShakeHistoryViewControllerTest, ALongRecordKeepsItsAmountAndTheTimeShowsWhole)
{
    // On the 320-wide screen the info text cannot fit whole next to the time.
    window().setScreenSize({320, 568});
    QJsonObject row = record(1);
    row.insert(QStringLiteral("info"), QStringLiteral("摇中夏季新款纯棉短袖T恤男士宽松圆领，返7.60元"));
    row.insert(QStringLiteral("time"), QStringLiteral("2026-12-14 10:01:02"));
    server.setReply(kRecords, records(QJsonArray{row}));
    ShakeHistoryViewController* screen = open();
    ASSERT_TRUE(waitFor([screen] { return screen->dataArray().size() == 1; }));
    ShakeHistoryCell* cell = screen->cellAt(0);
    ASSERT_NE(cell, nullptr);
    // The left label must be a OneLineLabel; any other label type fails the cast and the test.
    auto* info = qobject_cast<OneLineLabel*>(cell->leftLable());
    ASSERT_NE(info, nullptr) << "a plain label cuts the amount through a glyph";
    EXPECT_TRUE(info->shownText().endsWith(QStringLiteral("返7.60元"))) << info->shownText().toStdString();
    // The scale the label shrinks to, times its pixel size, must stay at or above
    // kSmallestReadableSize.
    EXPECT_GE(info->fittedScale() * info->font().pixelSize(), OneLineLabel::kSmallestReadableSize);
    const QLabel* time = cell->rightLable();
    // The time label is at least as wide as its text's advance and ends inside the cell, and the
    // info ends left of it, so the two never overlap.
    EXPECT_GE(time->width(), time->fontMetrics().horizontalAdvance(time->text()));
    EXPECT_LE(time->geometry().right(), cell->width());
    EXPECT_LT(info->geometry().right(), time->geometry().left());
}
