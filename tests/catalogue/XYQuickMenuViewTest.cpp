/*
 * Checks XYQuickMenuView, which fetches menu entries and lays them out as XYMenuView tiles on up
 * to two pages of a paging scroll view, ten to a page, with page dots only when there are two
 * pages. menuWith scripts the reply, shows the progress HUD, creates the menu on a root
 * ViewController and waits for the HUD to hide, which marks the reply as handled.
 * setReducedInterface writes the two stored settings that switch the reduced interface on or off.
 * The tests cover page and tile geometry, placementOf arithmetic, the reduced-interface rename,
 * ellipsis truncation, the request fields, refused and empty replies, and tap and paging
 * behaviour.
 */
#include "catalogue/XYQuickMenuView.h"

#include "catalogue/MenuCellClickDelegate.h"
#include "catalogue/XYMenuView.h"
#include "platform/foundation/Configuration.h"
#include "platform/foundation/UserDefaults.h"
#include "platform/ui/Hud.h"
#include "platform/ui/OneLineLabel.h"
#include "platform/ui/ViewController.h"
#include "platform/ui/Window.h"
#include "service/ServerSettings.h"
#include "support/ScriptedServer.h"
#include "support/UiTest.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>

namespace {
// Keyed on the request string the model reports, so replies match what the menu sends.
const QString kGetIcon = MenuModel::requestString();

// Each entry has only a name; img, url and UIIdentifier are empty. The whole reply reports success
// 1.
QByteArray menuReply(const QStringList& names)
{
    QJsonArray entries;
    for (const QString& name : names)
        entries.append(QJsonObject{{"name", name}, {"img", ""}, {"url", ""}, {"UIIdentifier", ""}});
    return QJsonDocument(QJsonObject{{"success", 1}, {"data", entries}, {"msg", ""}}).toJson();
}

// Names count from 入口0, so an entry's name carries its position.
QStringList names(int count)
{
    QStringList list;
    for (int i = 0; i < count; ++i)
        list.append(QStringLiteral("入口%1").arg(i));
    return list;
}

QList<XYMenuView*> tilesOn(const QWidget* page)
{
    // Direct children only, so widgets nested inside a tile are not counted.
    return page->findChildren<XYMenuView*>(QString(), Qt::FindDirectChildrenOnly);
}

QString titleOf(const XYMenuView* tile)
{
    // A tile's title is taken from its first QLabel.
    return tile->findChild<QLabel*>()->text();
}

struct Taps : QObject, MenuCellClickDelegate
{
    void OnTapMenuView(int index) override { positions.append(index); }
    QList<int> positions;
};
} // namespace

class XYQuickMenuViewTest : public UiTest
{
protected:
    void SetUp() override
    {
        UiTest::SetUp();
        // Set before any menu exists, so the first request reaches the scripted server.
        Configuration::shared().set(QStringLiteral("baseUrl"), server_.baseUrl());
        screen_ = setRoot(std::make_unique<ViewController>());
    }

    // A menu on the screen, once it has handled the reply.
    XYQuickMenuView* menuWith(const QByteArray& reply)
    {
        server_.setReply(kGetIcon, ScriptedServer::Reply::json(reply));
        Hud::progress().show();
        auto* menu = new XYQuickMenuView(QRect(0, 64, 375, 180), screen_->view());
        menu->show();
        EXPECT_TRUE(waitFor([] { return !Hud::progress().isVisible(); }));
        return menu;
    }

    // kExtendreg is 1 either way. Storing the running version under kCheckVersion turns reduced
    // on; any other version, here 0.0.1, leaves it off.
    static void setReducedInterface(bool reduced)
    {
        UserDefaults& defaults = UserDefaults::standardUserDefaults();
        defaults.setObject(QStringLiteral("1"), ServerSettings::kExtendreg);
        defaults.setObject(reduced ? ServerSettings::runningVersion() : QStringLiteral("0.0.1"),
                           ServerSettings::kCheckVersion);
    }

    ScriptedServer server_;
    ViewController* screen_ = nullptr;
};

TEST_F(XYQuickMenuViewTest, TenEntriesToAPageTwoPagesAtMostDotsOnlyForTwo)
{
    struct Case
    {
        int entries;
        int pages;
        int onFirst;
        int onSecond;
    };
    // 10 entries fit one page, and 11 spill one onto the second. 25 are capped at twenty tiles,
    // ten per page, though tapArray still holds all 25.
    for (const Case& c : {Case{10, 1, 10, 0}, Case{11, 2, 10, 1}, Case{25, 2, 10, 10}}) {
        SCOPED_TRACE(c.entries);
        XYQuickMenuView* menu = menuWith(menuReply(names(c.entries)));

        EXPECT_EQ(menu->tapArray().size(), c.entries);
        EXPECT_EQ(menu->scrollView()->geometry(), QRect(0, 0, 375, 187));
        EXPECT_EQ(menu->scrollView()->contentSize(), QSize(375 * c.pages, 187));
        EXPECT_TRUE(menu->scrollView()->isPagingEnabled());
        // The second page sits at x 375 and is 167 tall even when it holds no tiles.
        EXPECT_EQ(menu->secondVC()->geometry(), QRect(375, 0, 375, 167));
        const QList<XYMenuView*> first = tilesOn(menu->firstVC());
        const QList<XYMenuView*> second = tilesOn(menu->secondVC());
        ASSERT_EQ(first.size(), c.onFirst);
        ASSERT_EQ(second.size(), c.onSecond);
        // Position 7 is row 1, column 2: x = 2 × 75, y = 83, each tile being 375 / 5 wide.
        EXPECT_EQ(first.at(7)->geometry(), QRect(150, 83, 75, 83));
        EXPECT_EQ(titleOf(first.at(7)), QStringLiteral("入口7"));
        if (c.onSecond > 0) {
            // The last tile on page two is entry 9 + onSecond; for 11 entries that is 入口10.
            EXPECT_EQ(titleOf(second.last()), QStringLiteral("入口%1").arg(9 + c.onSecond));
        }
        // The dots exist only for two pages.
        ASSERT_EQ(menu->pageControl() != nullptr, c.pages == 2);
        if (PageControl* dots = menu->pageControl()) {
            EXPECT_EQ(dots->numberOfPages(), 2);
            EXPECT_EQ(dots->currentPage(), 0);
            EXPECT_EQ(dots->geometry().center().x(), 375 / 2);
            EXPECT_EQ(dots->geometry().top(), 162);
            EXPECT_EQ(dots->height(), 20);
            EXPECT_EQ(dots->currentPageIndicatorTintColor(), QColor(244, 62, 121));
        }
        menu->deleteLater();
    }
}

TEST_F(XYQuickMenuViewTest, PlacesEntriesByRowAndPageAndDropsThoseBeyondTwenty)
{
    struct Case
    {
        int index;
        int page;
        QRectF frame;
    };
    for (const Case& c :
         {Case{0, 0, {0, 0, 75, 83}}, Case{4, 0, {300, 0, 75, 83}}, Case{5, 0, {0, 83, 75, 83}},
          Case{12, 1, {150, 0, 75, 83}}, Case{19, 1, {300, 83, 75, 83}}}) {
        SCOPED_TRACE(c.index);
        // Column is index % 5, row is (index / 5) % 2, and page is index / 10. Index 19 gives page
        // 1, row 1, column 4, so (300, 83).
        const auto placement = XYQuickMenuView::placementOf(c.index, 375);
        ASSERT_TRUE(placement);
        EXPECT_EQ(placement->page, c.page);
        EXPECT_EQ(placement->frame, c.frame);
    }
    // Positions from 20 on get no placement.
    EXPECT_FALSE(XYQuickMenuView::placementOf(20, 375));
    // 414 / 5 = 82.8, so position 3 starts at 3 × 82.8 = 248.4.
    EXPECT_EQ(XYQuickMenuView::placementOf(3, 414)->frame, QRectF(248.4, 0, 82.8, 83));
}

TEST_F(XYQuickMenuViewTest, ReducedInterfaceRenamesTheOneYuanEntryOfTheFirstRowOnly)
{
    QStringList entries = names(10);
    // The same name in the first row and in the second row, to show that only the first row's
    // entry is renamed.
    entries[1] = QStringLiteral("一元抢购");
    entries[6] = QStringLiteral("一元抢购");
    for (bool reduced : {true, false}) {
        SCOPED_TRACE(reduced);
        setReducedInterface(reduced);
        XYQuickMenuView* menu = menuWith(menuReply(entries));

        const QList<XYMenuView*> tiles = tilesOn(menu->firstVC());
        EXPECT_EQ(titleOf(tiles.at(1)), reduced ? QStringLiteral("每日优惠") : QStringLiteral("一元抢购"));
        EXPECT_EQ(titleOf(tiles.at(6)), QStringLiteral("一元抢购"));
        // Only the shown title changes; the entry's own name is kept.
        EXPECT_EQ(menu->tapArray().at(1).name, QStringLiteral("一元抢购"));
        menu->deleteLater();
    }
}

TEST_F(XYQuickMenuViewTest, ANameTooLongForItsTileEndsInAnEllipsis)
{
    // One name too long for a 75-wide tile and one short enough to show whole.
    XYQuickMenuView* menu = menuWith(menuReply({QStringLiteral("超级品牌特卖会场"), QStringLiteral("领券")}));
    const QList<XYMenuView*> tiles = tilesOn(menu->firstVC());
    ASSERT_EQ(tiles.size(), 2);
    const auto* longName = tiles.at(0)->findChild<OneLineLabel*>();
    ASSERT_NE(longName, nullptr);
    EXPECT_TRUE(longName->shownText().endsWith(u'…')) << longName->shownText().toStdString();
    EXPECT_EQ(tiles.at(1)->findChild<OneLineLabel*>()->shownText(), QStringLiteral("领券"));
}

TEST_F(XYQuickMenuViewTest, AsksWithTimeAndSignOnlyAndAgainOnRefresh)
{
    XYQuickMenuView* menu = menuWith(menuReply(names(3)));
    ASSERT_EQ(server_.requestCount(), 1);
    const ScriptedServer::Request& request = server_.requests().first();
    EXPECT_EQ(request.requestString, kGetIcon);
    QStringList fields;
    for (const auto& field : request.formFields)
        fields.append(field.first);
    // Sorted, so the check does not depend on field order.
    fields.sort();
    EXPECT_EQ(fields, (QStringList{"sign", "time"}));

    server_.setReply(kGetIcon, ScriptedServer::Reply::json(menuReply(names(12))));
    menu->Refresh(1);
    // The refresh is asynchronous, so the test waits until all 12 entries have been read.
    ASSERT_TRUE(waitFor([&] { return menu->tapArray().size() == 12; }));
    EXPECT_EQ(server_.requestCount(), 2);
    processEvents();
    // The refresh replaces the old tiles: ten on page one, not thirteen.
    EXPECT_EQ(tilesOn(menu->firstVC()).size(), 10) << "the first layout is gone";
    // Twelve entries need a second page, so the dots appear.
    EXPECT_NE(menu->pageControl(), nullptr);
}

TEST_F(XYQuickMenuViewTest, RefusedOrEmptyRepliesLayNothingOut)
{
    // A refusal shows its msg through the message HUD and builds no scroll view.
    XYQuickMenuView* refused = menuWith(R"({"success": 0, "msg": "服务器繁忙", "data": []})");
    EXPECT_EQ(Hud::message().text(), QStringLiteral("服务器繁忙"));
    EXPECT_EQ(refused->scrollView(), nullptr);

    XYQuickMenuView* empty = menuWith(R"({"success": 1, "data": []})");
    EXPECT_EQ(empty->scrollView(), nullptr);
    EXPECT_EQ(empty->pageControl(), nullptr);
}

TEST_F(XYQuickMenuViewTest, ATapReportsThePositionAndSwipingMovesTheDots)
{
    XYQuickMenuView* menu = menuWith(menuReply(names(12)));
    Taps taps;
    menu->setDelegate(&taps);

    // Position 8 is reported as 8, counting from zero.
    ASSERT_TRUE(tap(tilesOn(menu->firstVC()).at(8)));
    processEvents();
    EXPECT_EQ(taps.positions, QList<int>{8});

    struct Case
    {
        int offset;
        int page;
    };
    // The current page follows the nearest page to the offset: 150 / 375 is below half and gives
    // 0, while 200 / 375 is above half and gives 1.
    for (const Case& c : {Case{375, 1}, Case{150, 0}, Case{200, 1}, Case{0, 0}}) {
        menu->scrollView()->setContentOffset(QPoint(c.offset, 0));
        EXPECT_EQ(menu->pageControl()->currentPage(), c.page) << c.offset;
    }
}

TEST_F(XYQuickMenuViewTest, ADelegateThatIsGoneHearsNothing)
{
    XYQuickMenuView* menu = menuWith(menuReply(names(3)));
    // The delegate is destroyed before the tap; the tap and its events must then be handled with
    // no call reaching it.
    auto taps = std::make_unique<Taps>();
    menu->setDelegate(taps.get());
    taps.reset();

    ASSERT_TRUE(tap(tilesOn(menu->firstVC()).at(0)));
    processEvents();
}
