#include "platform/ui/SwipeRecognizer.h"

#include "platform/ui/SidewaysDrag.h"
#include "platform/ui/Window.h"
#include "support/UiTest.h"

#include <QLineEdit>
#include <QMouseEvent>
#include <QTest>

namespace {
// A view that writes down the mouse events that reach it, as "press 3,200".
class MouseLog : public QWidget
{
public:
    using QWidget::QWidget;

    QStringList events;

protected:
    void mousePressEvent(QMouseEvent* event) override { log(QStringLiteral("press"), event); }
    void mouseMoveEvent(QMouseEvent* event) override { log(QStringLiteral("move"), event); }
    void mouseReleaseEvent(QMouseEvent* event) override
    {
        // The release that takes a press back comes far outside.
        if (!rect().contains(event->position().toPoint()))
            events.append(QStringLiteral("release far outside"));
        else
            log(QStringLiteral("release"), event);
    }
    void mouseDoubleClickEvent(QMouseEvent* event) override { log(QStringLiteral("double"), event); }

private:
    void log(const QString& kind, const QMouseEvent* event)
    {
        const QPoint point = mapTo(window(), event->position().toPoint());
        events.append(QStringLiteral("%1 %2,%3").arg(kind).arg(point.x()).arg(point.y()));
    }
};
} // namespace

// A recognizer over a screen that a view fills, as a navigation stack's over its pushed screen.
class SwipeRecognizerTest : public UiTest
{
protected:
    void SetUp() override
    {
        UiTest::SetUp();
        ViewController* screen = setRoot(std::make_unique<ViewController>());
        view = new MouseLog(screen->view());
        view->setGeometry(screen->view()->rect());
        view->show();
        recognizer = std::make_unique<SwipeRecognizer>(
            screen->view(),
            SwipeRecognizer::Handlers{
                .canStart = [this](QPointF point) { return point.y() >= allowedFromY; },
                .began = [this] { reports.append(QStringLiteral("began")); },
                .moved = [this](qreal distance) { reports.append(QStringLiteral("moved %1").arg(distance)); },
                .ended =
                    [this](qreal distance, qreal velocity) {
                        reports.append(QStringLiteral("ended %1 at %2/s").arg(distance).arg(velocity));
                    }},
            nullptr);
        processEvents();
    }

    void TearDown() override
    {
        recognizer.reset();
        UiTest::TearDown();
    }

    QPoint inWindow(QPoint point) { return view->mapFrom(&window(), point); }
    void press(QPoint point) { QTest::mousePress(view, Qt::LeftButton, {}, inWindow(point)); }
    void moveTo(QPoint point) { QTest::mouseMove(view, inWindow(point)); }
    void release(QPoint point) { QTest::mouseRelease(view, Qt::LeftButton, {}, inWindow(point)); }

    MouseLog* view = nullptr;
    std::unique_ptr<SwipeRecognizer> recognizer;
    int allowedFromY = 0;
    QStringList reports;
};

// Past the first points, the drag is the recognizer's alone: the view under the finger hears nothing,
// and the release reports the speed of the last tenth of a second.
TEST_F(SwipeRecognizerTest, ARightwardsDragFromTheEdgeIsTheSwipeAndReachesNoView)
{
    press({3, 200});
    moveTo({7, 201});
    EXPECT_TRUE(reports.isEmpty()) << "undecided within the first points";
    for (int step = 1; step <= 12; ++step) {
        advance(16);
        moveTo({3 + 24 * step, 200 + step});
    }
    release({3 + 24 * 12, 212});
    EXPECT_TRUE(view->events.isEmpty()) << view->events.join(QStringLiteral("; ")).toStdString();
    ASSERT_EQ(reports.size(), 14);
    EXPECT_EQ(reports.first(), QStringLiteral("began"));
    EXPECT_EQ(reports.at(1), QStringLiteral("moved 24"));
    EXPECT_EQ(reports.at(12), QStringLiteral("moved 288"));
    EXPECT_EQ(reports.last(), QStringLiteral("ended 288 at 1500/s"));

    // A finger that rests before lifting has no speed left; one that went back has gone less far.
    reports.clear();
    press({10, 300});
    for (int step = 1; step <= 5; ++step) {
        advance(16);
        moveTo({10 + 40 * step, 300});
    }
    advance(16);
    moveTo({150, 300});
    advance(SwipeRecognizer::kVelocityWindowMs + 50);
    release({150, 300});
    EXPECT_EQ(reports.last(), QStringLiteral("ended 140 at 0/s"));
    EXPECT_TRUE(view->events.isEmpty());

    // The double click that comes with a second press is held back with it.
    reports.clear();
    press({3, 400});
    release({3, 400});
    press({3, 400});
    QTest::mouseDClick(view, Qt::LeftButton, {}, inWindow({3, 400}));
    moveTo({60, 400});
    release({60, 400});
    EXPECT_EQ(view->events.join(QStringLiteral("; ")), QStringLiteral("press 3,400; release 3,400"));
    EXPECT_EQ(reports.value(0), QStringLiteral("began"));
}

// Anything but a swipe back reaches the view as if nothing had watched it: the press at its place,
// then the rest of the drag, or the release of a tap.
TEST_F(SwipeRecognizerTest, AnyOtherDragOrATapGetsThePressAtItsPlace)
{
    allowedFromY = 100;
    struct Case
    {
        const char* name;
        QPoint from;
        QList<QPoint> moves;
        QString events;
    };
    const QList<Case> cases{
        {"a tap at the edge", {3, 200}, {{5, 202}}, QStringLiteral("press 3,200; release 5,202")},
        {"down from the edge",
         {3, 200},
         {{4, 205}, {6, 230}, {6, 260}},
         QStringLiteral("press 3,200; move 6,230; move 6,260; release 6,260")},
        {"leftwards from the edge",
         {18, 200},
         {{14, 200}, {6, 201}, {1, 201}},
         QStringLiteral("press 18,200; move 6,201; move 1,201; release 1,201")},
        {"rightwards where no swipe may start",
         {3, 50},
         {{60, 50}},
         QStringLiteral("press 3,50; move 60,50; release 60,50")},
        {"rightwards beyond the edge where no swipe may start",
         {200, 50},
         {{260, 50}},
         QStringLiteral("press 200,50; move 260,50; release 260,50")},
        {"slanting beyond the edge, a little more down than rightwards",
         {200, 200},
         {{210, 212}, {250, 260}},
         QStringLiteral("press 200,200; move 210,212; move 250,260; release 250,260")},
        {"leftwards beyond the edge",
         {200, 200},
         {{190, 200}, {100, 200}},
         QStringLiteral("press 200,200; move 190,200; move 100,200; release 100,200")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        view->events.clear();
        press(c.from);
        for (const QPoint& point : c.moves)
            moveTo(point);
        release(c.moves.last());
        EXPECT_EQ(view->events.join(QStringLiteral("; ")), c.events);
        EXPECT_TRUE(reports.isEmpty()) << reports.join(QStringLiteral("; ")).toStdString();
    }
}

// Beyond the edge the press and the first points reach the view as they come; once the drag is the
// swipe the view gets a release far outside (a button lets go without firing) and hears no more of it.
TEST_F(SwipeRecognizerTest, BeyondTheEdgeThePressGoesOnUntilTheSwipeTakesItBack)
{
    press({120, 200});
    moveTo({124, 201});
    EXPECT_EQ(view->events.join(QStringLiteral("; ")), QStringLiteral("press 120,200; move 124,201"));
    EXPECT_TRUE(reports.isEmpty());
    moveTo({140, 202});
    moveTo({200, 203});
    release({200, 203});
    EXPECT_EQ(view->events.join(QStringLiteral("; ")),
              QStringLiteral("press 120,200; move 124,201; release far outside"));
    EXPECT_EQ(reports, (QStringList{QStringLiteral("began"), QStringLiteral("moved 20"),
                                    QStringLiteral("moved 80"), QStringLiteral("ended 80 at 0/s")}));
}

// A view that can scroll rightwards, or a text field being edited, keeps a rightwards drag that starts
// on it; at the edge the swipe takes it all the same.
TEST_F(SwipeRecognizerTest, SidewaysContentKeepsARightwardsDragBeyondTheEdge)
{
    auto* strip = new MouseLog(view);
    strip->setGeometry(0, 300, 375, 60);
    strip->setProperty(SidewaysDrag::kScrollsRightwards, true);
    strip->show();
    auto* field = new QLineEdit(QStringLiteral("words to select"), view);
    field->setGeometry(0, 400, 375, 40);
    field->show();
    window().activateWindow();
    field->setFocus();
    processEvents();

    const auto swipe = [this](QWidget* on, int fromX, int y) {
        const auto at = [&](int x) { return on->mapFrom(&window(), QPoint(x, y)); };
        QTest::mousePress(on, Qt::LeftButton, {}, at(fromX));
        for (const int x : {fromX + 20, fromX + 100, fromX + 200})
            QTest::mouseMove(on, at(x));
        QTest::mouseRelease(on, Qt::LeftButton, {}, at(fromX + 200));
    };
    swipe(strip, 100, 330);
    EXPECT_EQ(strip->events.join(QStringLiteral("; ")),
              QStringLiteral("press 100,330; move 120,330; move 200,330; move 300,330; release 300,330"));
    swipe(field, 100, 420);
    EXPECT_TRUE(field->hasSelectedText());
    EXPECT_TRUE(reports.isEmpty()) << reports.join(QStringLiteral("; ")).toStdString();

    strip->events.clear();
    swipe(strip, 3, 330);
    EXPECT_TRUE(strip->events.isEmpty());
    EXPECT_EQ(reports.value(0), QStringLiteral("began"));
}
