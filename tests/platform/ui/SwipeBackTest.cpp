#include "WebPageScreen.h"
#include "platform/net/ImageCache.h"
#include "platform/ui/Carousel.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/NavigationItem.h"
#include "platform/ui/PageMenu.h"
#include "platform/ui/RefreshHeader.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/SegmentedControl.h"
#include "platform/ui/SwipeRecognizer.h"
#include "platform/ui/TableView.h"
#include "platform/ui/TableViewCell.h"
#include "platform/ui/TableViewDataSource.h"
#include "platform/ui/TableViewDelegate.h"
#include "platform/ui/WebView.h"
#include "platform/ui/Window.h"
#include "support/ScriptedServer.h"
#include "support/UiTest.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QtMath>
#include <cmath>
#include <functional>

namespace {
constexpr int kWidth = 375;
// Where the pushed screen's content starts in the window: under the status and navigation bars.
constexpr int kTop = 64;
constexpr int kRows = 30;

// What the content under the finger made of a drag: its taps, scrolls and text selections.
struct Heard
{
    int taps = 0;
    int scrolls = 0;
    int selections = 0;
};

// A pushed screen with the kinds of content screens have: segments in its bar, a button, a line of
// text, a text field, a banner of three pictures and a list of rows that pulls to refresh.
class ContentScreen : public ViewController, private TableViewDataSource, private TableViewDelegate
{
public:
    ContentScreen(QStringList pictures, Heard& heard) : pictures_(std::move(pictures)), heard_(heard) {}

    QLineEdit* field = nullptr;
    TableView* list = nullptr;
    RefreshHeader* refreshHeader = nullptr;

protected:
    void viewDidLoad() override
    {
        auto* segments = new SegmentedControl({QStringLiteral("淘宝订单"), QStringLiteral("商城订单")});
        segments->resize(160, 29);
        QObject::connect(segments, &SegmentedControl::valueChanged, this, [this] { ++heard_.taps; });
        navigationItem()->setTitleView(segments);
        auto* button = new QPushButton(QStringLiteral("领取"), view());
        button->setGeometry(0, 0, 150, 60);
        QObject::connect(button, &QPushButton::clicked, this, [this] { ++heard_.taps; });
        auto* text = new QLabel(QStringLiteral("满100减20，全场包邮"), view());
        text->setGeometry(150, 0, kWidth - 150, 60);
        field = new QLineEdit(QStringLiteral("a line of words to select"), view());
        field->setGeometry(20, 70, kWidth - 40, 30);
        QObject::connect(field, &QLineEdit::selectionChanged, this, [this] { ++heard_.selections; });
        auto* banner = new Carousel(view());
        banner->setGeometry(0, 110, kWidth, 120);
        banner->setAutoScroll(false);
        banner->setImageURLStringsGroup(pictures_);
        QObject::connect(banner, &Carousel::didSelectItemAtIndex, this, [this] { ++heard_.taps; });
        list = new TableView(view());
        list->setGeometry(0, 240, kWidth, view()->height() - 240);
        list->registerCell(QStringLiteral("row"),
                           [](QWidget* parent) { return new TableViewCell(QStringLiteral("row"), parent); });
        list->setDataSource(this);
        list->setDelegate(this);
        list->reloadData();
        refreshHeader = RefreshHeader::attach(list, [] {});
        for (auto* scroller : view()->findChildren<ScrollView*>())
            QObject::connect(scroller, &ScrollView::didScroll, this, [this] { ++heard_.scrolls; });
    }

private:
    int tableViewNumberOfRowsInSection(TableView*, int) override { return kRows; }
    TableViewCell* tableViewCellForRowAtIndexPath(TableView* tableView, int row) override
    {
        return tableView->dequeueReusableCellWithIdentifier(QStringLiteral("row"), row);
    }
    void tableViewDidSelectRowAtIndexPath(TableView*, int) override { ++heard_.taps; }

    QStringList pictures_;
    Heard& heard_;
};

// A pager with a page for each title.
std::unique_ptr<PageMenu> pager(const QStringList& titles)
{
    auto menu = std::make_unique<PageMenu>();
    menu->setFullScreen(false);
    for (const QString& title : titles) {
        auto page = std::make_unique<ViewController>();
        page->setTitle(title);
        menu->addChildViewController(std::move(page));
    }
    return menu;
}

// A screen whose content is a web page of that width (a CSS length).
std::unique_ptr<WebPageScreen> pageOfWidth(const QString& pageWidth)
{
    return std::make_unique<WebPageScreen>(
        QStringLiteral("<html><body style='margin:0'><div style='width:%1;height:2000px;"
                       "background:linear-gradient(to right,#fff,#f43e79)'></div></body></html>")
            .arg(pageWidth));
}
} // namespace

// A stack of two screens: the pushed one on top of a plain root, in the window.
class SwipeBackTest : public UiTest
{
protected:
    void SetUp() override
    {
        UiTest::SetUp();
        window().activateWindow();
        ImageCache::shared().clearMemory();
        ImageCache::shared().clearDisk();
        for (const QString& name : pictureNames)
            server.setReply(name, ScriptedServer::Reply::png(Qt::darkCyan, QSize(4, 4)));
        stack = setRoot(std::make_unique<NavigationController>(std::make_unique<ViewController>()));
    }

    template <typename Screen> Screen* push(std::unique_ptr<Screen> screen)
    {
        Screen* pushed = screen.get();
        stack->popToRootViewController(false);
        stack->pushViewController(std::move(screen), false);
        processEvents();
        return pushed;
    }

    ContentScreen* pushContent(Heard& heard)
    {
        QStringList pictures;
        for (const QString& name : pictureNames)
            pictures.append(server.baseUrl() + name);
        return push(std::make_unique<ContentScreen>(pictures, heard));
    }

    // The top screen's distance from its place while the finger still holds it.
    struct Swipe
    {
        int followed = 0;
        qsizetype depthAfter = 0;
        int restingX = 0;
    };

    // Presses, moves there in steps with no time between them (no flick), and lifts; then lets
    // whatever moves settle.
    Swipe swipe(QPoint from, QPoint to)
    {
        QWidget* top = stack->topViewController()->view();
        QWidget* target = window().childAt(from);
        const auto local = [&](QPoint point) { return target->mapFrom(&window(), point); };
        QTest::mousePress(target, Qt::LeftButton, {}, local(from));
        constexpr int kSteps = 10;
        for (int step = 1; step <= kSteps; ++step)
            QTest::mouseMove(target, local(from + (to - from) * step / kSteps));
        Swipe swipe;
        swipe.followed = top->x();
        QTest::mouseRelease(target, Qt::LeftButton, {}, local(to));
        processEvents();
        advance(1000);
        swipe.depthAfter = stack->viewControllers().size();
        swipe.restingX = stack->topViewController()->view()->x();
        return swipe;
    }

    const QStringList pictureNames{QStringLiteral("one"), QStringLiteral("two"), QStringLiteral("three")};
    ScriptedServer server;
    NavigationController* stack = nullptr;
};

// Where a drag starts and which way it goes decides: a mostly rightwards drag on anything that cannot
// move rightwards itself (the bar, a pager's pages on the first page, a strip of titles that fit) takes
// the screen back with the finger, past half the width for good, and the content under it lets go
// without a tap; content that can move rightwards (a later page, a strip of titles that does not fit,
// which bounces at its start) keeps the drag, but for the left edge, which is the stack's; other
// directions are the content's.
TEST_F(SwipeBackTest, WhereADragStartsAndWhichWayItGoesDecidesWhetherTheScreenGoesBack)
{
    enum class Outcome { GoesBack, SettlesBack, ContentKeepsIt, NothingMoves };
    // The pushed screen: the content screen, a pager of eight pages on its first or its last page, or
    // one of three whose titles share the width.
    enum class Screen { Content, FirstPage, LastPage, FittingTitles };
    struct Case
    {
        const char* name;
        Screen screen;
        QPoint from;
        QPoint to;
        Outcome outcome;
    };
    // The middle of the navigation bar, below the status bar.
    constexpr int bar = kTop - 22;
    constexpr int text = kTop + 30;
    constexpr int field = kTop + 85;
    constexpr int banner = kTop + 170;
    constexpr int row = kTop + 400;
    constexpr int strip = kTop + 20;
    constexpr int page = kTop + 300;
    const QList<Case> cases{
        {"plain text, rightwards past half", Screen::Content, {160, text}, {370, text}, Outcome::GoesBack},
        {"plain text, rightwards short of half",
         Screen::Content,
         {160, text},
         {240, text},
         Outcome::SettlesBack},
        {"plain text, slanting rightwards and down",
         Screen::Content,
         {160, text},
         {370, text + 70},
         Outcome::GoesBack},
        {"plain text, leftwards", Screen::Content, {300, text}, {60, text}, Outcome::NothingMoves},
        {"plain text, as much down as rightwards",
         Screen::Content,
         {160, text},
         {260, text + 100},
         Outcome::NothingMoves},
        {"a button, rightwards", Screen::Content, {60, text}, {330, text}, Outcome::GoesBack},
        {"a row of the list, rightwards", Screen::Content, {120, row}, {370, row}, Outcome::GoesBack},
        {"the banner, rightwards", Screen::Content, {120, banner}, {370, banner}, Outcome::ContentKeepsIt},
        {"the banner from the left edge", Screen::Content, {3, banner}, {300, banner}, Outcome::GoesBack},
        {"a text field being edited, rightwards",
         Screen::Content,
         {60, field},
         {330, field},
         Outcome::ContentKeepsIt},
        {"the bar's segmented title, rightwards", Screen::Content, {120, bar}, {370, bar}, Outcome::GoesBack},
        {"the bar, leftwards", Screen::Content, {300, bar}, {60, bar}, Outcome::NothingMoves},
        {"a pager's later page, rightwards",
         Screen::LastPage,
         {120, page},
         {370, page},
         Outcome::ContentKeepsIt},
        {"a pager's title strip scrolled on, rightwards",
         Screen::LastPage,
         {120, strip},
         {370, strip},
         Outcome::ContentKeepsIt},
        {"a pager's page from the left edge", Screen::LastPage, {3, page}, {300, page}, Outcome::GoesBack},
        {"a pager's bar, rightwards", Screen::LastPage, {60, bar}, {370, bar}, Outcome::GoesBack},
        {"a pager's first page, rightwards", Screen::FirstPage, {120, page}, {370, page}, Outcome::GoesBack},
        {"a pager's first page, leftwards",
         Screen::FirstPage,
         {300, page},
         {60, page},
         Outcome::ContentKeepsIt},
        {"a pager's title strip at its start, rightwards",
         Screen::FirstPage,
         {120, strip},
         {370, strip},
         Outcome::ContentKeepsIt},
        {"a strip of titles that fit, rightwards",
         Screen::FittingTitles,
         {120, strip},
         {370, strip},
         Outcome::GoesBack},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Heard heard;
        QObject listening;
        if (c.screen == Screen::Content) {
            ContentScreen* content = pushContent(heard);
            content->field->setFocus();
            content->field->deselect();
            heard = {};
        } else {
            QStringList titles{QStringLiteral("全部"), QStringLiteral("未结算(3)"),
                               QStringLiteral("已结算(12)")};
            for (int index = 4; c.screen != Screen::FittingTitles && index <= 8; ++index)
                titles.append(QStringLiteral("第%1页").arg(index));
            PageMenu* menu = push(pager(titles));
            // On the last page the strip has scrolled to its end: both can move rightwards. On the
            // first, only the strip can, as it bounces.
            menu->setSelectedIndex(c.screen == Screen::LastPage ? 7 : 0);
            for (auto* scroller : menu->view()->findChildren<ScrollView*>())
                QObject::connect(scroller, &ScrollView::didScroll, &listening, [&] { ++heard.scrolls; });
        }

        const Swipe swipe = this->swipe(c.from, c.to);
        const bool back = c.outcome == Outcome::GoesBack || c.outcome == Outcome::SettlesBack;
        EXPECT_EQ(swipe.followed, back ? c.to.x() - c.from.x() : 0) << "the screen follows the finger";
        EXPECT_EQ(swipe.depthAfter, c.outcome == Outcome::GoesBack ? 1 : 2);
        if (c.outcome == Outcome::SettlesBack) {
            EXPECT_EQ(swipe.restingX, 0);
        }
        EXPECT_EQ(heard.scrolls > 0 || heard.selections > 0, c.outcome == Outcome::ContentKeepsIt)
            << "scrolls " << heard.scrolls << ", selections " << heard.selections;
        EXPECT_EQ(heard.taps, 0);
    }
}

// A text field that is not being edited is content like any other: a rightwards drag over it takes the
// screen back, or settles back, and the field is left neither focused nor with any of its text selected.
TEST_F(SwipeBackTest, ARightwardsDragOverATextFieldNotBeingEditedTakesTheScreenBack)
{
    for (const int toX : {330, 200}) {
        SCOPED_TRACE(toX);
        Heard heard;
        // Gone with its screen when the screen goes back.
        const QPointer<QLineEdit> field = pushContent(heard)->field;
        ASSERT_NE(QApplication::focusWidget(), field.data());
        const Swipe swipe = this->swipe({60, kTop + 85}, {toX, kTop + 85});
        EXPECT_EQ(swipe.followed, toX - 60);
        EXPECT_EQ(swipe.depthAfter, toX - 60 > kWidth / 2 ? 1 : 2);
        EXPECT_EQ(heard.selections, 0);
        EXPECT_EQ(field.isNull(), swipe.depthAfter == 1);
        EXPECT_TRUE(!field || QApplication::focusWidget() != field) << "the field is left focused";
    }
}

// Beyond the edge the press goes on to the content as it comes: a tap on a row and a vertical drag on
// the list reach it as on a root screen, and a pull at the top starts a refresh.
TEST_F(SwipeBackTest, ATapAndAVerticalDragOnAListUnderAPushedScreenReachIt)
{
    Heard heard;
    ContentScreen* content = pushContent(heard);
    TableView* list = content->list;
    ASSERT_TRUE(tap(list->cellForRowAtIndexPath(2)));
    advance(0);
    EXPECT_EQ(heard.taps, 1);

    Swipe swipe = this->swipe({200, kTop + 560}, {230, kTop + 300});
    EXPECT_EQ(swipe.followed, 0);
    EXPECT_GT(list->contentOffset().y(), 200);

    list->setContentOffset(QPoint(0, 0));
    swipe = this->swipe({200, kTop + 300}, {240, kTop + 500});
    EXPECT_EQ(swipe.followed, 0);
    EXPECT_TRUE(content->refreshHeader->isRefreshing());
    EXPECT_EQ(swipe.depthAfter, 2);
    EXPECT_EQ(heard.taps, 1);
}

// Whatever its slant, a drag on a list under a pushed screen moves one of them: mostly rightwards the
// screen follows the finger, else the list scrolls; nothing is left between the two.
TEST_F(SwipeBackTest, EveryRightwardsDragOnAListMovesTheScreenOrTheList)
{
    Heard heard;
    TableView* list = pushContent(heard)->list;
    struct Case
    {
        int degreesUp;
        bool screenFollows;
    };
    for (const Case c : {Case{20, true}, Case{35, true}, Case{40, true}, Case{42, true}, Case{46, false},
                         Case{55, false}, Case{80, false}}) {
        SCOPED_TRACE(QStringLiteral("%1 degrees above the horizontal").arg(c.degreesUp).toStdString());
        list->setContentOffset(QPoint(0, 300));
        const qreal radians = qDegreesToRadians(qreal(c.degreesUp));
        const QPoint from(140, kTop + 460);
        // Upwards, so that the list scrolls on and no pull to refresh starts.
        const QPoint to = from + QPoint(qRound(160 * std::cos(radians)), -qRound(160 * std::sin(radians)));
        const Swipe swipe = this->swipe(from, to);
        if (c.screenFollows) {
            EXPECT_GT(swipe.followed, 0);
        } else {
            EXPECT_EQ(swipe.followed, 0);
            EXPECT_GT(list->contentOffset().y(), 300);
        }
        EXPECT_EQ(swipe.depthAfter, 2);
    }
}

// A web page scrolled sideways keeps a rightwards drag, as a banner does; one at its left edge, or one
// that fits its view, is taken back with it.
TEST_F(SwipeBackTest, AWebPageScrolledSidewaysKeepsTheDragAndOneAtItsLeftEdgeGoesBack)
{
    const auto open = [this](const QString& pageWidth) {
        WebPageScreen* screen = push(pageOfWidth(pageWidth));
        EXPECT_TRUE(waitFor([&] { return !screen->web->isLoading(); }, 20000));
        return screen->web;
    };
    WebView* wide = open(QStringLiteral("1200px"));
    ASSERT_TRUE(waitFor([&] { return wide->scrollsSideways(); }));
    ASSERT_TRUE(wide->isAncestorOf(window().childAt(200, 300)));
    EXPECT_EQ(swipe({120, 300}, {370, 300}).depthAfter, 1) << "a wide page at its left edge";

    wide = open(QStringLiteral("1200px"));
    ASSERT_TRUE(waitFor([&] { return wide->scrollsSideways(); }));
    wide->evaluateJavaScript(QStringLiteral("window.scrollTo(400, 0)"));
    ASSERT_TRUE(waitFor([&] { return wide->scrollPosition().x() >= 400; }));
    EXPECT_EQ(swipe({120, 300}, {370, 300}).depthAfter, 2);
    EXPECT_TRUE(waitFor([&] { return wide->scrollPosition().x() < 400; })) << "the page scrolled back";

    WebView* fitting = open(QStringLiteral("100%"));
    ASSERT_FALSE(fitting->scrollsSideways());
    EXPECT_EQ(swipe({120, 300}, {370, 300}).depthAfter, 1);
}
