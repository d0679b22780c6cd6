#pragma once

#include "platform/net/ImageFit.h"

#include <QObject>
#include <QPixmap>
#include <QUrl>
#include <QWidget>
#include <functional>

class ClockAnimation;

// A picture in a frame. Like UIKit's image view it takes no taps until user interaction is switched
// on, so taps fall through to what lies beneath it. Alpha and scale (about the centre) are drawn,
// for fades and zooms. It can show a remote picture over a placeholder, through the image cache; that
// picture comes decoded at the size the view shows it, so that painting only copies it.
class ImageView : public QWidget
{
    Q_OBJECT

public:
    // Center draws the picture at its own size in the middle of the frame, cut where it is larger.
    enum class ContentMode { ScaleToFill, ScaleAspectFit, ScaleAspectFill, Center };

    explicit ImageView(QWidget* parent = nullptr);
    explicit ImageView(const QPixmap& image, QWidget* parent = nullptr);
    ~ImageView() override;

    QPixmap image() const { return image_; }
    void setImage(const QPixmap& image);
    ContentMode contentMode() const { return contentMode_; }
    void setContentMode(ContentMode mode);
    bool isUserInteractionEnabled() const;
    void setUserInteractionEnabled(bool enabled);
    qreal alpha() const { return alpha_; }
    void setAlpha(qreal alpha);
    qreal scale() const { return scale_; }
    void setScale(qreal scale);

    // Shows the placeholder at once, then the picture at the address, at the view's size: at once when the
    // memory cache has it, fading in over fadeInMs when it had to be read from the disk or downloaded. A
    // failed load, or an address that is not http or https, keeps the placeholder. Each call replaces the
    // view's earlier one, so a reused cell never shows the picture of the address it showed before. The
    // transform (a circle cut, say) applies to the loaded picture.
    void setImageWithUrl(const QUrl& url, const QPixmap& placeholder, qint64 fadeInMs = 0,
                         std::function<QPixmap(const QPixmap&)> transform = {});
    // The address of the last setImageWithUrl.
    QUrl imageUrl() const { return imageUrl_; }
    bool isFadingIn() const;

    // How the content mode keeps a picture's proportions when it is scaled to the frame.
    static Qt::AspectRatioMode aspectRatioMode(ContentMode mode);
    // Where the picture is drawn inside a frame of that size (before the scale).
    static QRectF imageRect(QSizeF imageSize, QSizeF frame, ContentMode mode);
    // The size a picture is shown at: the frame in device pixels, filled by the content mode; empty
    // (its own size) for Center.
    ImageFit shownFit() const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void requestImage();
    void refitRemoteImage();
    // The picture as drawn into that rect: itself when it fits, else a copy scaled once, not every paint.
    QPixmap drawnImage(QSizeF size) const;
    void fadeIn(qint64 durationMs);
    void updateOpaqueness();

    QPixmap image_;
    ContentMode contentMode_ = ContentMode::ScaleToFill;
    qreal alpha_ = 1.0;
    qreal scale_ = 1.0;
    QUrl imageUrl_;
    ImageFit requestedFit_;
    qint64 fadeInMs_ = 0;
    std::function<QPixmap(const QPixmap&)> transform_;
    // Whether the remote picture shows; one asked again at a new size replaces it without a fade.
    bool remoteShown_ = false;
    // The picture the remote load last put up (its placeholder or its picture).
    qint64 remoteImageKey_ = 0;
    // Stands for the current remote load with the image cache, so that a new one can cancel it.
    QObject imageLoad_;
    ClockAnimation* fade_ = nullptr;
};
