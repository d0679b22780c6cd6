/*
 * Drives a Carousel banner through a test clock and a scripted image server. SetUp empties the
 * shared image cache, scripts three single-colour 4×4 PNGs and places a 375×200 banner with a grey
 * placeholder on a fresh root screen, recording each tap index the banner reports. The tests then
 * set the picture URLs, advance the clock in whole milliseconds, and read the scroll view's x
 * offset, the current index, the page control and the image views. With the loop on, the content
 * holds a copy of the last picture at page 0, the pictures at pages 1 to 3 and a copy of the first
 * at page 4, so index 0 rests at an offset of 375.
 */
#include "platform/ui/Carousel.h"

#include "platform/net/ImageCache.h"
#include "platform/ui/ClockAnimation.h"
#include "platform/ui/PageControl.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/ViewController.h"
#include "platform/ui/Window.h"
#include "support/PaintRecorder.h"
#include "support/ScriptedServer.h"
#include "support/UiTest.h"

#include <QImage>
#include <QSignalSpy>
#include <QTest>

namespace {
constexpr int kWidth = 375;
constexpr int kHeight = 200;
constexpr qint64 kInterval = Carousel::kDefaultIntervalMs;
constexpr qint64 kSettle = ScrollView::kDefaultSettleMs;

// Builds a 4×4 pixmap of one colour, used as the placeholder.
QPixmap filled(QColor colour)
{
    QPixmap pixmap(4, 4);
    pixmap.fill(colour);
    return pixmap;
}

// Reads the top-left pixel. A null pixmap gives an invalid QColor, which equals none of the named
// colours, so a wait on a colour keeps polling until a picture has arrived.
QColor colourOf(const QPixmap& image)
{
    return image.isNull() ? QColor() : image.toImage().pixelColor(0, 0);
}
} // namespace

// A banner across the top of a screen, its pictures served by a scripted server.
class CarouselTest : public UiTest
{
protected:
    void SetUp() override
    {
        UiTest::SetUp();
        // Empties both cache levels so that every test fetches the pictures again and sees the
        // placeholder first, as the placeholder test requires.
        ImageCache::shared().clearMemory();
        ImageCache::shared().clearDisk();
        // Each name becomes a path on the server that answers with a 4×4 PNG of that colour.
        for (const auto& [name, colour] :
             {std::pair{"red", Qt::red}, std::pair{"green", Qt::green}, std::pair{"blue", Qt::blue}})
            server_.setReply(QString::fromLatin1(name), ScriptedServer::Reply::png(colour, QSize(4, 4)));
        ViewController* root = setRoot(std::make_unique<ViewController>());
        carousel_ = new Carousel(root->view());
        carousel_->setGeometry(0, 0, kWidth, kHeight);
        carousel_->setPlaceholderImage(placeholder_);
        carousel_->show();
        // Collects reported taps in order, so tests can tell taps from swipes.
        QObject::connect(carousel_, &Carousel::didSelectItemAtIndex,
                         [this](int index) { taps_.append(index); });
    }

    QStringList addresses(const QStringList& names) const
    {
        QStringList urls;
        for (const QString& name : names)
            urls.append(server_.baseUrl() + name);
        return urls;
    }

    void showThree() { carousel_->setImageURLStringsGroup(addresses({"red", "green", "blue"})); }

    // Horizontal content offset in points; with the loop on, index i rests at (i + 1) × 375.
    int offset() const { return carousel_->scrollView()->contentOffset().x(); }

    // Swipes across the middle of the banner and lets the page settle.
    void swipe(int fromX, int toX)
    {
        // Drags along the vertical middle so the gesture lands on a picture.
        drag(QPoint(fromX, kHeight / 2), QPoint(toX, kHeight / 2));
        advance(kSettle);
    }

    ScriptedServer server_;
    const QPixmap placeholder_ = filled(Qt::gray);
    Carousel* carousel_ = nullptr;
    QList<int> taps_;
};

TEST_F(CarouselTest, TurnsEveryIntervalAndRunsOnFromTheLastPictureToTheFirstWithoutTurningBack)
{
    showThree();
    ASSERT_EQ(carousel_->currentIndex(), 0);
    QList<int> offsets;
    QObject::connect(carousel_->scrollView(), &ScrollView::didScroll, [&] { offsets.append(offset()); });

    // One millisecond short of the interval, nothing has turned yet.
    advance(kInterval - 1);
    EXPECT_EQ(carousel_->currentIndex(), 0) << "not before the interval";
    // Each round advances exactly one interval: 1 + kSettle + (kInterval − kSettle − 1). So each
    // turn starts on an interval boundary measured from the start of the previous one, and the
    // order 1, 2, 0, 1 crosses the wrap once.
    for (int expected : {1, 2, 0, 1}) {
        SCOPED_TRACE(expected);
        advance(1);
        advance(kSettle);
        EXPECT_EQ(carousel_->currentIndex(), expected);
        EXPECT_EQ(carousel_->pageControl()->currentPage(), expected);
        // At rest the offset is a whole number of pages.
        EXPECT_EQ(offset() % kWidth, 0);
        advance(kInterval - kSettle - 1);
    }
    // From the last picture the banner moved on to the copy of the first and, at rest, swapped it for
    // the first: every step went forwards except that one jump, between two pages that look the same.
    QList<std::pair<int, int>> backwards;
    // Collects each pair of consecutive offsets that moved left.
    for (qsizetype i = 1; i < offsets.size(); ++i) {
        if (offsets.at(i) < offsets.at(i - 1))
            backwards.append({offsets.at(i - 1), offsets.at(i)});
    }
    // The one backwards move must be the jump from the trailing copy at page 4 to page 1, where
    // picture 0 rests at 375.
    ASSERT_EQ(backwards.size(), 1);
    const auto [from, to] = backwards.first();
    EXPECT_EQ(from / kWidth, 4) << "the page after the three pictures and the leading copy of the last";
    EXPECT_EQ(to, kWidth);
}

// Turning by itself, the banner draws every other frame; a turn the user asks for draws them all.
TEST_F(CarouselTest, ATurnOfItsOwnDrawsHalfTheFramesOfATurnAskedFor)
{
    showThree();
    int frames = 0;
    QObject::connect(carousel_->scrollView(), &ScrollView::didScroll, [&] { ++frames; });
    // Advances one millisecond at a time so each frame tick fires on its own, counting didScroll
    // signals from just after the turn began.
    const auto framesOfATurn = [&](int expectedIndex) {
        frames = 0;
        for (qint64 ms = 0; ms < kSettle; ++ms)
            advance(1);
        EXPECT_EQ(carousel_->currentIndex(), expectedIndex);
        return frames;
    };
    advance(kInterval);
    // The automatic turn steps every Carousel::kTurnFrameMs. The step beyond kSettle divided by
    // the frame is the final one on the end of the settle, as a 100 ms run at 16 ms frames gives 6
    // + 1 in the ClockAnimation tests.
    EXPECT_EQ(framesOfATurn(1), kSettle / Carousel::kTurnFrameMs + 1);
    carousel_->scrollToIndex(2);
    // A turn requested through scrollToIndex steps on the frame clock's own
    // ClockAnimation::kFrameMs instead.
    EXPECT_EQ(framesOfATurn(2), kSettle / ClockAnimation::kFrameMs + 1);
}

// A turn moves the pictures at every frame: what lies beneath and around them is not drawn again.
TEST_F(CarouselTest, ATurnRedrawsOnlyItsPicturesAndDots)
{
    // Clear of the status bar, which lies over the top of the screen.
    carousel_->move(0, kHeight);
    showThree();
    // Waits until the last picture has loaded, then flushes pending events, so paints from
    // arriving pictures are over before recording starts.
    ASSERT_TRUE(waitFor([&] { return colourOf(carousel_->imageViewAt(2)->image()) == QColor(Qt::blue); }));
    processEvents();
    PaintRecorder paints;
    advance(kInterval);
    // Steps whole frames to the end of the settle, after the interval that started the turn.
    for (qint64 frame = 0; frame < kSettle; frame += ClockAnimation::kFrameMs)
        advance(ClockAnimation::kFrameMs);
    EXPECT_EQ(carousel_->currentIndex(), 1);
    EXPECT_GT(paints.count<ImageView>(), 0);
    // Lists painted widgets of any type other than ImageView and PageControl; joined, the list
    // must be empty.
    const QStringList others = paints.others<ImageView, PageControl>();
    EXPECT_EQ(others.join(QStringLiteral(", ")).toStdString(), "");
}

TEST_F(CarouselTest, StaysWhereItIsWithoutAutoScrollingOrWhileAFingerHoldsIt)
{
    showThree();
    // With auto scroll off, three intervals pass without a turn.
    carousel_->setAutoScroll(false);
    advance(3 * kInterval);
    EXPECT_EQ(carousel_->currentIndex(), 0);

    carousel_->setAutoScroll(true);
    QWidget* picture = carousel_->imageViewAt(0);
    const QPoint middle(kWidth / 2, kHeight / 2);
    // Pressing on the centre of picture 0 and moving 40 points left begins a drag, which is held
    // through two intervals.
    QTest::mousePress(picture, Qt::LeftButton, {}, middle);
    QTest::mouseMove(picture, middle - QPoint(40, 0));
    advance(2 * kInterval);
    EXPECT_TRUE(carousel_->scrollView()->isDragging());
    EXPECT_EQ(offset(), kWidth + 40) << "the finger alone moves it";
    // Released after only 40 points, the page springs back to index 0 instead of turning.
    QTest::mouseRelease(picture, Qt::LeftButton, {}, middle - QPoint(40, 0));
    advance(kSettle);
    EXPECT_EQ(carousel_->currentIndex(), 0);
    // The interval restarts at the release: kSettle plus kInterval − kSettle − 1 is one
    // millisecond short of it. The next millisecond plus the settle then completes the turn to
    // index 1.
    advance(kInterval - kSettle - 1);
    EXPECT_EQ(carousel_->currentIndex(), 0) << "a full interval after the finger lifted";
    advance(1 + kSettle);
    EXPECT_EQ(carousel_->currentIndex(), 1);
}

// The screen under the banner goes out of sight (another tab, a pushed screen) before a turn and in
// the middle of one: nothing moves while it is hidden, and each goes on where it stopped.
TEST_F(CarouselTest, AHiddenScreensBannerHoldsStillAndGoesOnWhereItStopped)
{
    showThree();
    QWidget* screen = carousel_->parentWidget();
    // Hides the screen with 500 ms of the interval left.
    advance(kInterval - 500);
    screen->hide();
    advance(10 * kInterval);
    EXPECT_EQ(offset(), kWidth) << "no turn while hidden";
    screen->show();
    // 499 ms after showing, the paused interval still has 1 ms left, so the timer neither fired
    // while hidden nor restarted from zero.
    advance(499);
    EXPECT_EQ(carousel_->currentIndex(), 0) << "the rest of the interval first";

    // The last millisecond starts the turn, and kSettle / 2 takes it halfway, between pages 1 and
    // 2.
    advance(1 + kSettle / 2);
    const int midway = offset();
    ASSERT_GT(midway, kWidth);
    ASSERT_LT(midway, 2 * kWidth);
    screen->hide();
    advance(10 * kInterval);
    EXPECT_EQ(offset(), midway) << "the turn holds still";
    screen->show();
    // The two halves add up to kSettle even when it is odd, so the turn ends exactly on page 2,
    // which is index 1.
    advance(kSettle - kSettle / 2);
    EXPECT_EQ(offset(), 2 * kWidth);
    EXPECT_EQ(carousel_->currentIndex(), 1);
}

TEST_F(CarouselTest, SwipesPageByPageRoundTheEndsAndReportsTapsButNotSwipes)
{
    showThree();
    carousel_->setAutoScroll(false);
    // A 250-point drag leftwards turns to the next picture; auto scroll is off, so only swipes
    // move it.
    swipe(300, 50);
    EXPECT_EQ(carousel_->currentIndex(), 1);
    EXPECT_TRUE(taps_.isEmpty()) << "a swipe is no tap";

    // A tap on the picture now in view reports its index, 1.
    ASSERT_TRUE(tap(carousel_->imageViewAt(1)));
    EXPECT_EQ(taps_, QList<int>{1});

    // Two right swipes go 1 → 0 → 2, passing through the leading copy of the last picture.
    swipe(50, 300);
    swipe(50, 300);
    EXPECT_EQ(carousel_->currentIndex(), 2) << "right past the first picture comes the last";
    EXPECT_EQ(offset(), 3 * kWidth) << "resting on the last picture itself, not its copy";
    // One left swipe from the last picture wraps round to index 0.
    swipe(300, 50);
    EXPECT_EQ(carousel_->currentIndex(), 0);
    ASSERT_TRUE(tap(carousel_->imageViewAt(0)));
    EXPECT_EQ(taps_, (QList<int>{1, 0}));
}

TEST_F(CarouselTest, WithoutTheLoopTheLastPictureIsFollowedByTheFirstAtOnce)
{
    // Turned off before the pictures are set, so the content is laid out without copies.
    carousel_->setInfiniteLoop(false);
    showThree();
    EXPECT_EQ(carousel_->scrollView()->contentSize().width(), 3 * kWidth) << "no copies";
    advance(kInterval + kSettle);
    advance(kInterval + kSettle);
    ASSERT_EQ(carousel_->currentIndex(), 2);
    QList<int> offsets;
    QObject::connect(carousel_->scrollView(), &ScrollView::didScroll, [&] { offsets.append(offset()); });
    // From index 2 the next turn reports a single scroll, straight to offset 0, with no animated
    // frames in between.
    advance(kInterval);
    EXPECT_EQ(carousel_->currentIndex(), 0);
    EXPECT_EQ(offsets, QList<int>{0});
}

TEST_F(CarouselTest, ShowsEachPictureOverThePlaceholderUntilItHasLoaded)
{
    showThree();
    const QStringList urls = addresses({"red", "green", "blue"});
    for (int index = 0; index < 3; ++index) {
        ImageView* view = carousel_->imageViewAt(index);
        ASSERT_NE(view, nullptr);
        EXPECT_EQ(view->imageUrl().toString(), urls.at(index));
    }
    // Straight after the URLs are set, the first picture still shows the grey placeholder.
    EXPECT_EQ(colourOf(carousel_->imageViewAt(0)->image()), QColor(Qt::gray));
    EXPECT_TRUE(waitFor([&] { return colourOf(carousel_->imageViewAt(2)->image()) == QColor(Qt::blue); }));
    // Index 3 lies past the three pictures and yields no view.
    EXPECT_EQ(carousel_->imageViewAt(3), nullptr);
}

TEST_F(CarouselTest, OneOrNoPictureNeitherScrollsNorShowsDots)
{
    struct Case
    {
        QStringList names;
        int pictures;
    };
    // The one-picture case runs first, so the empty case also checks that the earlier page was
    // removed.
    for (const Case& c : {Case{{"red"}, 1}, Case{{}, 0}}) {
        SCOPED_TRACE(c.pictures);
        carousel_->setImageURLStringsGroup(addresses(c.names));
        processEvents();
        EXPECT_EQ(carousel_->numberOfImages(), c.pictures);
        EXPECT_FALSE(carousel_->pageControl()->showsDots());
        // No copies are added for one picture or none, giving widths of 375 and 0.
        EXPECT_EQ(carousel_->scrollView()->contentSize().width(), c.pictures * kWidth);
        EXPECT_EQ(carousel_->findChildren<ImageView*>().size(), c.pictures) << "the old pages are gone";
        advance(2 * kInterval);
        EXPECT_EQ(offset(), 0);
        EXPECT_EQ(carousel_->currentIndex(), 0);
    }
}

TEST_F(CarouselTest, CentresItsDotsNearTheBottomAndFollowsItsSize)
{
    showThree();
    // Jumps to the last picture without animation.
    carousel_->scrollToIndex(2, false);
    PageControl* dots = carousel_->pageControl();
    EXPECT_TRUE(dots->showsDots());
    EXPECT_EQ(dots->numberOfPages(), 3);
    EXPECT_NEAR(dots->geometry().center().x(), kWidth / 2, 1);
    // The middle dot of three, mapped into banner coordinates, sits kDotsBottomOffset above the
    // bottom edge.
    EXPECT_EQ(dots->mapTo(carousel_, dots->dotCentre(1)).y(), kHeight - Carousel::kDotsBottomOffset);

    carousel_->resize(320, 160);
    EXPECT_EQ(carousel_->currentIndex(), 2) << "a new size keeps the picture in view";
    // After resizing to 320×160, index 2 rests on page 3 at 3 × 320 = 960, and its image view
    // takes that page's frame.
    EXPECT_EQ(offset(), 3 * 320);
    EXPECT_EQ(carousel_->imageViewAt(2)->geometry(), QRect(3 * 320, 0, 320, 160));
    EXPECT_NEAR(dots->geometry().center().x(), 160, 1);
}

// A turn redraws the pages at every frame: each picture and the placeholder are held at the size
// their page draws them, so that no frame scales them again.
TEST_F(CarouselTest, HoldsPicturesAtTheSizeTheirPageDrawsThemAndFollowsANewSize)
{
    struct Case
    {
        ImageView::ContentMode mode;
        QSize drawn;
    };
    // The pictures are 4×4 squares on a 375×200 page. ScaleToFill takes the page size,
    // ScaleAspectFit the largest square that fits (200×200), and ScaleAspectFill the smallest
    // square that covers the page (375×375).
    for (const Case& c : {Case{ImageView::ContentMode::ScaleToFill, QSize(kWidth, kHeight)},
                          Case{ImageView::ContentMode::ScaleAspectFit, QSize(kHeight, kHeight)},
                          Case{ImageView::ContentMode::ScaleAspectFill, QSize(kWidth, kWidth)}}) {
        SCOPED_TRACE(static_cast<int>(c.mode));
        carousel_->setImageContentMode(c.mode);
        // Each case sets the URLs again after changing the mode. Picture 1 is checked first while
        // it shows the placeholder, then once green has loaded.
        showThree();
        EXPECT_EQ(carousel_->imageViewAt(1)->image().deviceIndependentSize().toSize(), c.drawn)
            << "the placeholder";
        ASSERT_TRUE(
            waitFor([&] { return colourOf(carousel_->imageViewAt(1)->image()) == QColor(Qt::green); }));
        EXPECT_EQ(carousel_->imageViewAt(1)->image().deviceIndependentSize().toSize(), c.drawn);
    }

    carousel_->setImageContentMode(ImageView::ContentMode::ScaleToFill);
    // After a resize in ScaleToFill, and once the blue picture has loaded, all three pictures are
    // held at the new page size of 320×160.
    carousel_->resize(320, 160);
    ASSERT_TRUE(waitFor([&] { return colourOf(carousel_->imageViewAt(2)->image()) == QColor(Qt::blue); }));
    for (int index = 0; index < 3; ++index)
        EXPECT_EQ(carousel_->imageViewAt(index)->image().deviceIndependentSize().toSize(), QSize(320, 160));
}
