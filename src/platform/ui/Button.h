#pragma once

#include <QAbstractButton>
#include <QColor>
#include <QObject>
#include <QPixmap>
#include <QUrl>

// UIKit's custom button: an image and a title side by side in the middle, over a background colour
// and a stretched background image, with a corner radius that clips them and a border. While pressed
// it shows its highlighted images where it has them, and is drawn a little darker unless told not
// to adjust its images. A button given keyboard focus shows a ring while it has it and takes Return
// as a tap, as Space is.
class Button : public QAbstractButton
{
    Q_OBJECT

public:
    explicit Button(QWidget* parent = nullptr);
    ~Button() override;

    QColor titleColor() const { return titleColor_; }
    void setTitleColor(const QColor& color);
    QPixmap image() const { return image_; }
    void setImage(const QPixmap& image);
    QPixmap backgroundImage() const { return backgroundImage_; }
    void setBackgroundImage(const QPixmap& image);
    QPixmap highlightedImage() const { return highlightedImage_; }
    void setHighlightedImage(const QPixmap& image);
    QPixmap highlightedBackgroundImage() const { return highlightedBackgroundImage_; }
    void setHighlightedBackgroundImage(const QPixmap& image);
    bool adjustsImageWhenHighlighted() const { return adjustsImageWhenHighlighted_; }
    void setAdjustsImageWhenHighlighted(bool adjusts);
    // Shows the placeholder as the image at once, then the picture at the address once it is had. A
    // failed load, or an address that is not http or https, keeps the placeholder; a new call replaces
    // the earlier one.
    void setImageWithUrl(const QUrl& url, const QPixmap& placeholder);
    QColor backgroundColor() const { return backgroundColor_; }
    void setBackgroundColor(const QColor& color);
    qreal cornerRadius() const { return cornerRadius_; }
    void setCornerRadius(qreal radius);
    qreal borderWidth() const { return borderWidth_; }
    void setBorderWidth(qreal width);
    QColor borderColor() const { return borderColor_; }
    void setBorderColor(const QColor& color);

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void paintContent(QPainter& painter) const;
    void paintFocusRing(QPainter& painter, const QRectF& frame) const;
    QPixmap shownImage() const;
    QPixmap shownBackgroundImage() const;

    QColor titleColor_ = Qt::white;
    QPixmap image_;
    QPixmap backgroundImage_;
    QPixmap highlightedImage_;
    QPixmap highlightedBackgroundImage_;
    bool adjustsImageWhenHighlighted_ = true;
    // Stands for the current remote load with the image cache, so that a new one can cancel it.
    QObject imageLoad_;
    QColor backgroundColor_ = Qt::transparent;
    qreal cornerRadius_ = 0;
    qreal borderWidth_ = 0;
    QColor borderColor_ = Qt::black;
};
