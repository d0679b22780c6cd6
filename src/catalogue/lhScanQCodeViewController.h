#pragma once

#include "kit/QRCodeReaderView.h"
#include "kit/QRCodeReaderViewDelegate.h"
#include "kit/SuperViewController.h"
#include "platform/foundation/Clock.h"

#include <QPointer>
#include <optional>

class ClockAnimation;
class QImage;

// The code scanner "扫一扫": reads a QR code or a bar code with the camera, or a QR code from a
// picture of the album ("相册"), plays a short sound and opens the text in the in-app browser.
class lhScanQCodeViewController : public SuperViewController, public QRCodeReaderViewDelegate
{
    Q_OBJECT

public:
    static QString albumButtonName() { return QStringLiteral("albumButton"); }
    static QString noCodeMessage() { return QStringLiteral("该图片没有包含一个二维码！"); }
    // How long after a camera read the camera starts again.
    static constexpr qint64 kRestartDelayMs = 1500;

    lhScanQCodeViewController();
    ~lhScanQCodeViewController() override;

    QRCodeReaderView* readview() const { return readview_; }

    void readerScanResult(const QString& result) override;
    // Opens a web address in the in-app browser; shows any other text.
    void accordingQcode(const QString& text);
    // The "相册" button: presents the picker of the album's pictures.
    void alumbBtnEvent();

protected:
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void viewDidAppear(bool animated) override;
    void viewDidDisappear(bool animated) override;

private:
    void InitScan();
    void reStartScan();
    // Restarts the camera, but not sooner than the delay after its last read.
    void resumeScan();
    void cancelPendingRestart();
    void stopScan();
    void imagePicked(const QImage& image);

    QPointer<QRCodeReaderView> readview_;
    ClockAnimation* fade_ = nullptr;
    // Restart the camera when the screen next appears: the first time and after the picker.
    bool isFirst = false;
    bool isPush = false;
    std::optional<qint64> lastReadMs_;
    Clock::TimerId pendingRestart_ = 0;
};
