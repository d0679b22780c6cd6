/*
 * Drives the scanner screen. viewDidLoad adds the album button and builds the camera view, which
 * fades in over half a second. Appearing restarts the camera while isFirst or isPush is set, and
 * disappearing stops it. A camera read stops scanning, records its time, plays the sound and
 * passes the text to accordingQcode, which pushes the in-app browser for a web address or shows
 * other text in an alert. An album image is decoded for QR codes and fed to the same path once the
 * picker has closed. No restart comes sooner than kRestartDelayMs after the last camera read.
 */
#include "catalogue/lhScanQCodeViewController.h"

#include "catalogue/ScannedText.h"
#include "kit/QRCodeReaderView.h"
#include "kit/UIBarButtonItemExtension.h"
#include "kit/secondViewController.h"
#include "platform/foundation/Guarded.h"
#include "platform/foundation/MainQueue.h"
#include "platform/sdk/CodeReader.h"
#include "platform/sdk/SystemSound.h"
#include "platform/ui/Alert.h"
#include "platform/ui/Button.h"
#include "platform/ui/ClockAnimation.h"
#include "platform/ui/ImagePickerController.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/NavigationItem.h"
#include "platform/ui/Window.h"

#include <QGraphicsOpacityEffect>
#include <QImage>

namespace {
constexpr qint64 kFadeInMs = 500;
constexpr qreal kAlbumFontSize = 16;

void playReadSound()
{
    SystemSound::play(QStringLiteral("noticeMusic"), QStringLiteral("wav"));
}
} // namespace

// fade_ is parented to the controller, so it lives exactly as long as the controller does.
lhScanQCodeViewController::lhScanQCodeViewController() : fade_(new ClockAnimation(this))
{
    setTitle(QStringLiteral("扫一扫"));
}

lhScanQCodeViewController::~lhScanQCodeViewController() = default;

void lhScanQCodeViewController::viewDidLoad()
{
    SuperViewController::viewDidLoad();
    Button* album = UIBarButtonItem::itemWithName(
        QStringLiteral("相册"), kAlbumFontSize, this, [this] { alumbBtnEvent(); },
        navigationItem()->holder());
    album->setObjectName(albumButtonName());
    // A done-style item: bold, in the bar's tint.
    QFont bold = album->font();
    bold.setBold(true);
    album->setFont(bold);
    album->setTitleColor(Qt::black);
    album->resize(album->sizeHint());
    navigationItem()->setRightBarButtonItem(album);
    // Both flags are set so that the first viewWillAppear starts the camera. viewDidAppear clears
    // them again.
    isFirst = true;
    isPush = true;
    InitScan();
}

void lhScanQCodeViewController::InitScan()
{
    readview_ = new QRCodeReaderView(QRect(QPoint(0, 0), Window::screenSize()), view());
    // Marked finished so that the first restart also starts the scan-line loop, which reStartScan
    // does only in that state.
    readview_->setIs_AnmotionFinished(true);
    readview_->setDelegate(this);
    auto* opacity = new QGraphicsOpacityEffect(readview_);
    // The opacity starts at 0 and rises linearly to 1 over kFadeInMs, following the animation's
    // progress.
    opacity->setOpacity(0);
    readview_->setGraphicsEffect(opacity);
    readview_->show();
    // The finishing step removes the effect. Because readview_ is a QPointer, a view destroyed
    // before the fade ends is skipped.
    fade_->start(
        kFadeInMs, ClockAnimation::Curve::Linear,
        [opacity](qreal progress) { opacity->setOpacity(progress); },
        [this](bool) {
            // The camera's picture draws faster without an effect over it.
            if (readview_)
                readview_->setGraphicsEffect(nullptr);
        });
}

void lhScanQCodeViewController::viewWillAppear(bool animated)
{
    SuperViewController::viewWillAppear(animated);
    // When neither flag is set, appearing leaves the camera as it is.
    if ((isFirst || isPush) && readview_)
        resumeScan();
}

void lhScanQCodeViewController::viewDidAppear(bool animated)
{
    SuperViewController::viewDidAppear(animated);
    // Cleared so that a later reappearance restarts the camera only if a push or the picker has
    // set isPush again.
    isFirst = false;
    isPush = false;
}

void lhScanQCodeViewController::viewDidDisappear(bool animated)
{
    SuperViewController::viewDidDisappear(animated);
    stopScan();
}

void lhScanQCodeViewController::stopScan()
{
    // A pending delayed restart is dropped first; otherwise it could start the camera again after
    // this stop.
    cancelPendingRestart();
    readview_->stop();
    readview_->setIs_Anmotion(true);
}

void lhScanQCodeViewController::reStartScan()
{
    readview_->setIs_Anmotion(false);
    // The line loop is started only when its previous run has finished.
    if (readview_->is_AnmotionFinished())
        readview_->loopDrawLine();
    readview_->start();
}

void lhScanQCodeViewController::resumeScan()
{
    const qint64 now = Clock::current().nowMs();
    // For example, a read at 10000 ms with now at 10600 gives wait = 10000 + 1500 - 10600 = 900
    // ms. With no read yet, the wait is 0 and the camera starts at once.
    const qint64 wait = lastReadMs_ ? *lastReadMs_ + kRestartDelayMs - now : 0;
    if (wait <= 0) {
        reStartScan();
        return;
    }
    // Keeps at most one delayed restart pending.
    cancelPendingRestart();
    pendingRestart_ = MainQueue::after(wait, this, [this] {
        // Cleared before restarting, so a later cancel never targets a timer that has already
        // fired.
        pendingRestart_ = 0;
        reStartScan();
    });
}

void lhScanQCodeViewController::cancelPendingRestart()
{
    if (pendingRestart_ != 0)
        MainQueue::cancel(pendingRestart_);
    pendingRestart_ = 0;
}

void lhScanQCodeViewController::readerScanResult(const QString& result)
{
    stopScan();
    // The time is taken here, so resumeScan measures its delay from this read.
    lastReadMs_ = Clock::current().nowMs();
    playReadSound();
    accordingQcode(result);
}

// The camera stays off while the page or the text is up, and comes back when the user does.
void lhScanQCodeViewController::accordingQcode(const QString& text)
{
    if (!ScannedText::isWebAddress(text)) {
        // When the alert closes, the camera restarts only if the screen is still fully shown.
        // Otherwise the next appearance decides.
        Alert::present(QStringLiteral("提示"), text, QStringLiteral("确定"), guarded(this, [this] {
                           if (appearance() == Appearance::Appeared)
                               resumeScan();
                       }));
        return;
    }
    auto web = std::make_unique<secondViewController>();
    web->setUrl(text);
    web->setHidesBottomBarWhenPushed(true);
    if (NavigationController* navigation = navigationController())
        navigation->pushViewController(std::move(web), true);
    // Set so that returning to this screen later restarts scanning.
    isPush = true;
}

void lhScanQCodeViewController::alumbBtnEvent()
{
    // Set before presenting, so the screen's reappearance after the picker restarts the camera.
    isPush = true;
    auto picker = std::make_unique<ImagePickerController>();
    picker->setFinishHandler(guarded(this, [this](const QImage& image) { imagePicked(image); }));
    picker->setCancelHandler(guarded(this, [this] { dismissViewController(true); }));
    presentViewController(std::move(picker), true);
}

void lhScanQCodeViewController::imagePicked(const QImage& image)
{
    readview_->setIs_Anmotion(true);
    // Only QR codes are searched for in the picked image, with the thorough setting, and the first
    // text found is used.
    const QStringList texts =
        CodeReader::read(image, {CodeReader::Format::QRCode}, CodeReader::Accuracy::Thorough);
    if (texts.isEmpty()) {
        Alert::present(QStringLiteral("提示"), noCodeMessage(), QStringLiteral("确定"));
        // Scanning restarts as the scanner appears again.
        dismissViewController(true);
        return;
    }
    const QString text = texts.first();
    // Not restarted as the picker goes: the text opens right after.
    isPush = false;
    // The sound and the handling of the text wait until the picker has fully closed.
    dismissViewController(true, guarded(this, [this, text] {
                              playReadSound();
                              accordingQcode(text);
                          }));
}
