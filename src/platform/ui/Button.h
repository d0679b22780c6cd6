#pragma once

#include <QAbstractButton>
#include <QColor>
#include <QPixmap>

// UIKit's custom button: an image and a title side by side in the middle, over a background colour
// and a stretched background image, with a corner radius that clips them and a border. While pressed
// it is drawn a little darker.
class Button : public QAbstractButton
{
    Q_OBJECT

public:
    explicit Button(QWidget* parent = nullptr);

    QColor titleColor() const { return titleColor_; }
    void setTitleColor(const QColor& color);
    QPixmap image() const { return image_; }
    void setImage(const QPixmap& image);
    QPixmap backgroundImage() const { return backgroundImage_; }
    void setBackgroundImage(const QPixmap& image);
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

private:
    void paintContent(QPainter& painter) const;

    QColor titleColor_ = Qt::white;
    QPixmap image_;
    QPixmap backgroundImage_;
    QColor backgroundColor_ = Qt::transparent;
    qreal cornerRadius_ = 0;
    qreal borderWidth_ = 0;
    QColor borderColor_ = Qt::black;
};
