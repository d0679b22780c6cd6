/*
 * Tests for the scan screen, driven through a navigation stack whose root is a plain screen. The
 * camera is a FakeCamera fed with drawn code pictures, and played sounds are recorded instead of
 * heard. Each test pushes the scanner, feeds a frame or picks an album picture, and advances time.
 * It then checks which web pages were pushed, which alert is up, which sounds played and whether
 * the camera runs. The shared camera state outlives each scanner, so tests that open several
 * scanners in a loop reset only the fields they change.
 */
#include "catalogue/lhScanQCodeViewController.h"

#include "support/FakeCamera.h"
#include "kit/QRCodeReaderView.h"
#include "kit/ScanGeometry.h"
#include "kit/secondViewController.h"
#include "platform/sdk/Camera.h"
#include "platform/sdk/SystemSound.h"
#include "platform/ui/Alert.h"
#include "platform/ui/Button.h"
#include "platform/ui/ImageLibrary.h"
#include "platform/ui/ImagePickerController.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/Window.h"
#include "support/CodePictures.h"
#include "support/UiTest.h"

#include <QDir>
#include <QFile>
#include <QPainter>

namespace {
// Time handed to advance after each step so pushes, reads, presentations and dismissals have
// finished before the checks.
constexpr qint64 kSettleMs = 1000;
// Taken from the controller, so the tests wait exactly as long as the scanner's own restart delay.
constexpr qint64 kRestartMs = lhScanQCodeViewController::kRestartDelayMs;
// The address carried by the codes that are expected to open a page; page urls are compared with
// it.
const QString kAddress = QStringLiteral("http://127.0.0.1:9/?mod=wap&act=help&ctrl=course");
// Resource path the scanner is expected to play once for each read, whether or not a page opens.
const QString kSound = QStringLiteral(":/sounds/noticeMusic.wav");
} // namespace

// The scanner pushed on a stack over a plain first screen, with a camera fed by the test.
class lhScanQCodeViewControllerTest : public UiTest
{
protected:
    void SetUp() override
    {
        UiTest::SetUp();
        // A fresh camera state for each test; every FakeCamera made below shares it, so the test
        // sees running, torch and start counts across scanners.
        camera = std::make_shared<FakeCamera::State>();
        // The factory runs when a scanner opens, so a test must set cameraPresent before
        // openScanner; returning nullptr stands for a device without a camera.
        Camera::setFactory([this]() -> std::unique_ptr<CameraDevice> {
            if (!cameraPresent)
                return nullptr;
            return std::make_unique<FakeCamera>(camera);
        });
        // Records each path the scanner asks to play, so tests compare sounds with exact lists.
        SystemSound::setPlayer([this](const QString& path) { sounds << path; });
        // A plain root under the scanner, so popping the scanner or a web page has somewhere to
        // return to.
        nav = setRoot(std::make_unique<NavigationController>(std::make_unique<ViewController>()));
    }

    void TearDown() override
    {
        // Both hooks capture this and are cleared before the base teardown, so no later test
        // reaches a destroyed fixture through them.
        Camera::setFactory({});
        SystemSound::setPlayer({});
        UiTest::TearDown();
    }

    lhScanQCodeViewController* openScanner()
    {
        // The raw pointer is kept before the stack takes ownership; it stays valid only while the
        // scanner is on the stack, and each call replaces it.
        auto screen = std::make_unique<lhScanQCodeViewController>();
        scanner = screen.get();
        nav->pushViewController(std::move(screen), false);
        advance(kSettleMs);
        return scanner;
    }

    // A camera frame the size of the scanner with the code where the scan window shows.
    QImage frameWith(CodeReader::Format format, const QString& text, QPointF centre = {}) const
    {
        const QSize screen = Window::screenSize();
        // A null centre means the centre of the scan window for the current screen; an explicit
        // {0, 0} also takes this branch, since QPointF(0, 0).isNull() is true.
        if (centre.isNull())
            centre = ScanGeometry(screen).window().center();
        // QR codes are drawn square at 200 x 200; other formats are drawn wider than tall, at 220
        // x 90.
        const QSize codeSize = format == CodeReader::Format::QRCode ? QSize(200, 200) : QSize(220, 90);
        return CodePictures::placed(CodePictures::draw(format, text, codeSize), screen, centre);
    }

    QString savePicture(const QImage& picture, const QString& name) const
    {
        const QString path = QDir(dataDir()).filePath(name);
        // A failed save is reported but the path is still returned, so the picker step then fails
        // on its own.
        EXPECT_TRUE(picture.save(path));
        return path;
    }

    ImagePickerController* tapAlbum()
    {
        EXPECT_TRUE(tapButton(lhScanQCodeViewController::albumButtonName()));
        advance(kSettleMs);
        // Null when the album button presented something other than an image picker; callers
        // assert on it.
        return qobject_cast<ImagePickerController*>(scanner->presentedViewController());
    }

    // Collects every web page on the stack in order, so a count above one shows a code was acted
    // on twice.
    QList<secondViewController*> webPages() const
    {
        QList<secondViewController*> pages;
        for (ViewController* screen : nav->viewControllers()) {
            if (auto* page = qobject_cast<secondViewController*>(screen))
                pages << page;
        }
        return pages;
    }

    Alert* topAlert() const
    {
        // window() is not const; the last visible alert is taken as the one on top.
        const QList<Alert*> alerts =
            Alert::visibleAlerts(&const_cast<lhScanQCodeViewControllerTest*>(this)->window());
        return alerts.isEmpty() ? nullptr : alerts.last();
    }

    int lineY() const { return scanner->readview()->readLineView()->y(); }

    std::shared_ptr<FakeCamera::State> camera;
    bool cameraPresent = true;
    QStringList sounds;
    NavigationController* nav = nullptr;
    lhScanQCodeViewController* scanner = nullptr;
};

// Opening already advanced 1000 ms, so 500 more ends a 1.5 s pass and the line is back at the top;
// 750 ms later it is halfway; another 750 ms reaches 3000 ms, two full passes.
TEST_F(lhScanQCodeViewControllerTest, OpensWithTheCameraRunningAndTheLineMovingDownTheWindow)
{
    openScanner();
    EXPECT_EQ(scanner->title(), QStringLiteral("扫一扫"));
    EXPECT_TRUE(shows(QStringLiteral("相册")));
    EXPECT_TRUE(shows(QRCodeReaderView::hintText()));
    EXPECT_TRUE(camera->running);

    const ScanGeometry geometry(Window::screenSize());
    const int top = qRound(geometry.lineStart().y());
    advance(500);
    EXPECT_EQ(lineY(), top) << "a pass takes 1.5 s and the next starts from the top";
    advance(750);
    EXPECT_GT(lineY(), top);
    EXPECT_LT(lineY(), qRound(geometry.lineEndY()));
    advance(750);
    EXPECT_EQ(lineY(), top);
}

TEST_F(lhScanQCodeViewControllerTest, ACodeReadByTheCameraPlaysTheSoundAndOpensItsAddress)
{
    openScanner();
    // The frame is centred on the scan window, so this read must play the sound, push one page on
    // top and stop the camera.
    camera->feed(frameWith(CodeReader::Format::QRCode, kAddress));
    advance(kSettleMs);

    EXPECT_EQ(sounds, QStringList{kSound});
    ASSERT_EQ(webPages().size(), 1);
    EXPECT_EQ(nav->topViewController(), webPages().first());
    EXPECT_EQ(webPages().first()->url(), kAddress);
    EXPECT_TRUE(webPages().first()->hidesBottomBarWhenPushed());
    EXPECT_FALSE(camera->running);
}

TEST_F(lhScanQCodeViewControllerTest, ACodeOutsideTheWindowIsNotRead)
{
    openScanner();
    // The same code with its centre moved to (110, 110); nothing plays, nothing opens and the
    // camera keeps running.
    camera->feed(frameWith(CodeReader::Format::QRCode, kAddress, {110, 110}));
    advance(kSettleMs);
    EXPECT_TRUE(sounds.isEmpty());
    EXPECT_TRUE(webPages().isEmpty());
    EXPECT_TRUE(camera->running);
}

// Without a camera the preview stays dark and says nothing; the line runs all the same.
TEST_F(lhScanQCodeViewControllerTest, WithoutACameraTheLineStillRuns)
{
    // Set before opening, so the factory returns no camera for this scanner.
    cameraPresent = false;
    openScanner();
    const int y = lineY();
    advance(300);
    EXPECT_NE(lineY(), y);
    EXPECT_EQ(topAlert(), nullptr);
    const QImage shot = scanner->readview()->grab().toImage();
    // The centre of the preview must be black and no alert may appear.
    EXPECT_EQ(QColor(shot.pixel(shot.width() / 2, shot.height() / 2)), QColor(Qt::black));
}

TEST_F(lhScanQCodeViewControllerTest, TheTorchButtonSwitchesTheLightOnlyWhereThereIsOne)
{
    // Each pass resets the shared torch state, opens a new scanner and pops it at the end; without
    // a torch the button still toggles its checked state while the light stays off.
    for (bool hasTorch : {true, false}) {
        SCOPED_TRACE(hasTorch);
        camera->hasTorch = hasTorch;
        camera->torchOn = false;
        openScanner();
        Button* torch = scanner->readview()->torchButton();
        ASSERT_TRUE(tap(torch));
        EXPECT_TRUE(torch->isChecked());
        EXPECT_EQ(camera->torchOn, hasTorch);
        EXPECT_EQ(torch->backgroundImage().toImage(),
                  ImageLibrary::named(QStringLiteral("lightNormal")).toImage());
        ASSERT_TRUE(tap(torch));
        EXPECT_FALSE(torch->isChecked());
        EXPECT_FALSE(camera->torchOn);
        EXPECT_EQ(torch->backgroundImage().toImage(),
                  ImageLibrary::named(QStringLiteral("lightSelect")).toImage());
        nav->popViewController(false);
        advance(kSettleMs);
    }
}

TEST_F(lhScanQCodeViewControllerTest, AQrCodeInAnAlbumPictureOpensItsAddress)
{
    openScanner();
    // A 240 x 240 code placed at (600, 260) on a 900 x 700 canvas, away from its centre, so the
    // album read is not tied to the scan window.
    const QString path =
        savePicture(CodePictures::placed(CodePictures::draw(CodeReader::Format::QRCode, kAddress, {240, 240}),
                                         {900, 700}, {600, 260}),
                    QStringLiteral("code.png"));
    ImagePickerController* picker = tapAlbum();
    ASSERT_NE(picker, nullptr);
    // The camera is stopped as soon as the picker covers the scanner.
    EXPECT_FALSE(camera->running) << "the picker covers the scanner";

    picker->choose(path);
    advance(kSettleMs);
    EXPECT_EQ(scanner->presentedViewController(), nullptr);
    EXPECT_EQ(sounds, QStringList{kSound});
    ASSERT_EQ(webPages().size(), 1);
    EXPECT_EQ(webPages().first()->url(), kAddress);
    EXPECT_FALSE(camera->running);
}

// A picture without a code, or a file that is no picture at all, says so and scanning goes on.
TEST_F(lhScanQCodeViewControllerTest, APictureWithoutAQrCodeSaysSoAndScanningResumes)
{
    // One picture with no code in it, and one file with a picture name that holds text; both must
    // end in the same no-code alert.
    QImage plain(400, 300, QImage::Format_RGB32);
    plain.fill(Qt::darkCyan);
    const QString notAPicture = QDir(dataDir()).filePath(QStringLiteral("notes.png"));
    QFile notes(notAPicture);
    ASSERT_TRUE(notes.open(QIODevice::WriteOnly));
    notes.write("{\"not\": \"a picture\"}");
    notes.close();

    openScanner();
    // Both paths run on the same scanner; the alert is dismissed before the next picker opens, and
    // processEvents lets it close first.
    for (const QString& path : {savePicture(plain, QStringLiteral("plain.png")), notAPicture}) {
        SCOPED_TRACE(path.toStdString());
        ImagePickerController* picker = tapAlbum();
        ASSERT_NE(picker, nullptr);
        picker->choose(path);
        advance(kSettleMs);

        Alert* alert = topAlert();
        ASSERT_NE(alert, nullptr);
        EXPECT_EQ(alert->title(), QStringLiteral("提示"));
        EXPECT_EQ(alert->message(), lhScanQCodeViewController::noCodeMessage());
        EXPECT_EQ(alert->buttonTitles(), QStringList{QStringLiteral("确定")});
        EXPECT_EQ(scanner->presentedViewController(), nullptr);
        EXPECT_TRUE(camera->running);
        EXPECT_TRUE(alert->tapButton(QStringLiteral("确定")));
        processEvents();
    }
    EXPECT_TRUE(sounds.isEmpty());
    EXPECT_TRUE(webPages().isEmpty());
}

TEST_F(lhScanQCodeViewControllerTest, CancellingThePickerResumesScanning)
{
    openScanner();
    ImagePickerController* picker = tapAlbum();
    ASSERT_NE(picker, nullptr);
    // Rejecting the picker's dialog directly, as its cancel does; afterwards the picker is gone
    // and the moving line shows scanning resumed.
    QMetaObject::invokeMethod(picker->dialog(), "reject");
    advance(kSettleMs);
    EXPECT_EQ(scanner->presentedViewController(), nullptr);
    EXPECT_TRUE(camera->running);
    const int y = lineY();
    advance(500);
    EXPECT_NE(lineY(), y);
}

// Only web addresses open; a product number, plain words or another scheme is shown to the user.
TEST_F(lhScanQCodeViewControllerTest, ATextThatIsNoWebAddressIsShownNotOpened)
{
    struct Case
    {
        CodeReader::Format format;
        const char* text;
    };
    // Each case opens a new scanner; the sound still plays, the alert shows the text unchanged,
    // and the camera stays off until the alert is dismissed and the restart delay has passed.
    for (const Case& c :
         {Case{CodeReader::Format::EAN13, "6901234567892"}, Case{CodeReader::Format::QRCode, "扫一扫 省钱"},
          Case{CodeReader::Format::QRCode, "www.example.com"},
          Case{CodeReader::Format::QRCode, "javascript:alert(1)"},
          Case{CodeReader::Format::QRCode, "file:///etc/passwd"},
          Case{CodeReader::Format::QRCode, "http://"}}) {
        const QString text = QString::fromUtf8(c.text);
        SCOPED_TRACE(c.text);
        sounds.clear();
        openScanner();
        camera->feed(frameWith(c.format, text));
        advance(kSettleMs);

        EXPECT_TRUE(webPages().isEmpty());
        EXPECT_EQ(sounds, QStringList{kSound});
        Alert* alert = topAlert();
        ASSERT_NE(alert, nullptr);
        EXPECT_EQ(alert->title(), QStringLiteral("提示"));
        EXPECT_EQ(alert->message(), text);
        EXPECT_FALSE(camera->running) << "no second read behind the alert";

        EXPECT_TRUE(alert->tapButton(QStringLiteral("确定")));
        advance(kRestartMs);
        EXPECT_TRUE(camera->running) << "scanning goes on once the text has been seen";
        nav->popViewController(false);
        advance(kSettleMs);
    }
}

TEST_F(lhScanQCodeViewControllerTest, AnHttpsAddressOpensUnchanged)
{
    // An upper-case scheme, an encoded space, a query and a fragment must all reach the page
    // unchanged and raise no alert.
    const QString address = QStringLiteral("HTTPS://Example.com/a%20b?x=1#top");
    openScanner();
    camera->feed(frameWith(CodeReader::Format::QRCode, address));
    advance(kSettleMs);
    ASSERT_EQ(webPages().size(), 1);
    EXPECT_EQ(webPages().first()->url(), address);
    EXPECT_EQ(topAlert(), nullptr);
}

// Frames keep coming while the camera stops: the same code read from several of them is one scan.
TEST_F(lhScanQCodeViewControllerTest, SeveralFramesOfOneCodePushOnePage)
{
    openScanner();
    const QImage frame = frameWith(CodeReader::Format::QRCode, kAddress);
    // All three identical frames arrive before any time passes, so the stop has not taken effect
    // when the second and third are read.
    for (int i = 0; i < 3; ++i)
        camera->feed(frame);
    advance(kSettleMs);
    EXPECT_EQ(webPages().size(), 1);
    EXPECT_EQ(sounds.size(), 1);
}

TEST_F(lhScanQCodeViewControllerTest, TheCameraStaysOffBehindTheWebPageAndResumesOnReturn)
{
    openScanner();
    camera->feed(frameWith(CodeReader::Format::QRCode, kAddress));
    // The restart delay passes while the page is on top; the camera stays off and a frame fed
    // behind the page opens nothing.
    advance(kRestartMs + kSettleMs);
    ASSERT_EQ(nav->topViewController(), webPages().value(0));
    EXPECT_FALSE(camera->running);
    camera->feed(frameWith(CodeReader::Format::QRCode, kAddress));
    advance(kSettleMs);
    EXPECT_EQ(webPages().size(), 1) << "nothing is read behind the page";

    nav->popViewController(false);
    // advance(0) runs the handling of the scanner reappearing, without letting any time pass.
    advance(0);
    EXPECT_TRUE(camera->running);
    const int y = lineY();
    advance(500);
    EXPECT_NE(lineY(), y) << "the line runs again";
}

// Back from the page before the delay is over, scanning resumes when it is, not at once.
TEST_F(lhScanQCodeViewControllerTest, ReturningBeforeTheDelayResumesWhenItEnds)
{
    openScanner();
    camera->feed(frameWith(CodeReader::Format::QRCode, kAddress));
    // The pop comes 500 ms into the restart delay, so the camera waits the remaining kRestartMs -
    // 500 ms and then restarts with the line at the top.
    advance(500);
    nav->popViewController(false);
    advance(0);
    EXPECT_FALSE(camera->running);
    advance(kRestartMs - 500);
    EXPECT_TRUE(camera->running);
    EXPECT_EQ(lineY(), qRound(ScanGeometry(Window::screenSize()).lineStart().y()));
}

TEST_F(lhScanQCodeViewControllerTest, APictureReadLeavesTheCameraOffUntilTheUserReturns)
{
    openScanner();
    // The picture is the bare 240 x 240 code, not placed on a larger canvas.
    const QString path = savePicture(CodePictures::draw(CodeReader::Format::QRCode, kAddress, {240, 240}),
                                     QStringLiteral("code.png"));
    ImagePickerController* picker = tapAlbum();
    ASSERT_NE(picker, nullptr);
    // A start count taken before choosing; if it is unchanged after the page opens, the camera
    // never started between the pick and the page.
    const int starts = camera->starts;
    picker->choose(path);
    advance(kRestartMs + kSettleMs);
    ASSERT_EQ(webPages().size(), 1);
    EXPECT_EQ(camera->starts, starts) << "the camera started on the way to the page";

    nav->popViewController(false);
    advance(0);
    EXPECT_TRUE(camera->running);
}

// A read halfway down the window lets the line finish its pass and rest there until scanning resumes.
TEST_F(lhScanQCodeViewControllerTest, TheLineFinishesItsPassAfterAReadAndStartsAgainFromTheTop)
{
    const ScanGeometry geometry(Window::screenSize());
    openScanner();
    // The alert is already up right after feed, with no time advanced, so the read happens while
    // the frame is delivered.
    camera->feed(frameWith(CodeReader::Format::QRCode, QStringLiteral("RB-2026-0042")));
    ASSERT_NE(topAlert(), nullptr);
    // The read came 1000 ms into a 1.5 s pass; 500 ms more completes the pass and the line rests
    // at its end.
    advance(500);
    EXPECT_EQ(lineY(), qRound(geometry.lineEndY()));
    advance(2000);
    EXPECT_EQ(lineY(), qRound(geometry.lineEndY())) << "no further pass while the text is shown";

    EXPECT_TRUE(topAlert()->tapButton(QStringLiteral("确定")));
    processEvents();
    // Dismissing the alert puts the line back at the top at once, and 500 ms later it has moved
    // down again.
    EXPECT_EQ(lineY(), qRound(geometry.lineStart().y()));
    advance(500);
    EXPECT_GT(lineY(), qRound(geometry.lineStart().y()));
}

TEST_F(lhScanQCodeViewControllerTest, OfSeveralCodesInAPictureOnlyOneOpens)
{
    const QString other = QStringLiteral("http://127.0.0.1:9/?mod=wap&act=other");
    // On a 700 x 300 canvas the first 220-wide code is centred at x 170 (spanning 60 to 280) and
    // the second is drawn from x 420, so the two do not overlap; exactly one page and one sound
    // must result, for either address.
    QImage picture = CodePictures::placed(
        CodePictures::draw(CodeReader::Format::QRCode, kAddress, {220, 220}), {700, 300}, {170, 150});
    const QImage second = CodePictures::draw(CodeReader::Format::QRCode, other, {220, 220});
    QPainter(&picture).drawImage(QPoint(420, 40), second);

    openScanner();
    ImagePickerController* picker = tapAlbum();
    ASSERT_NE(picker, nullptr);
    picker->choose(savePicture(picture, QStringLiteral("two.png")));
    advance(kSettleMs);
    ASSERT_EQ(webPages().size(), 1);
    EXPECT_TRUE(webPages().first()->url() == kAddress || webPages().first()->url() == other);
    EXPECT_EQ(sounds.size(), 1);
}
