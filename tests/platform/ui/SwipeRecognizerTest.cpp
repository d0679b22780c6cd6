#include "platform/ui/SwipeRecognizer.h"

#include "platform/ui/Window.h"
#include "support/UiTest.h"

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
    void mouseReleaseEvent(QMouseEvent* event) override { log(QStringLiteral("release"), event); }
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
        {"rightwards from beyond the edge",
         {SwipeRecognizer::kEdgeWidth + 2, 200},
         {{60, 200}},
         QStringLiteral("press 22,200; move 60,200; release 60,200")},
        {"rightwards where no swipe may start",
         {3, 50},
         {{60, 50}},
         QStringLiteral("press 3,50; move 60,50; release 60,50")},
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
