#pragma once

#include <QPixmap>
#include <QWidget>

// A picture in a frame. Like UIKit's image view it takes no taps until user interaction is switched
// on, so taps fall through to what lies beneath it. Alpha and scale (about the centre) are drawn,
// for fades and zooms.
class ImageView : public QWidget
{
    Q_OBJECT

public:
    enum class ContentMode { ScaleToFill, ScaleAspectFit, ScaleAspectFill };

    explicit ImageView(QWidget* parent = nullptr);
    explicit ImageView(const QPixmap& image, QWidget* parent = nullptr);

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

    // Where the picture is drawn inside a frame of that size (before the scale).
    static QRectF imageRect(QSizeF imageSize, QSizeF frame, ContentMode mode);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QPixmap image_;
    ContentMode contentMode_ = ContentMode::ScaleToFill;
    qreal alpha_ = 1.0;
    qreal scale_ = 1.0;
};
