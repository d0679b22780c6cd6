#pragma once

#include <QColor>
#include <QPixmap>
#include <QWidget>
#include <functional>

class Button;

// A title with an image to its right, tapped as one. The free width is shared out in three equal
// gaps: before the title, between the two and after the image.
class KLCombinedButton : public QWidget
{
    Q_OBJECT

public:
    // An invalid selected colour or a null selected image repeats the normal one. A tap runs the
    // action while the target lives (the button itself when there is none).
    KLCombinedButton(const QPixmap& image, const QPixmap& selectedImage, const QString& title,
                     const QFont& font, const QColor& titleColor, const QColor& selectedTitleColor,
                     const QObject* target, std::function<void()> action, QWidget* parent = nullptr);

    Button* titleLabel() const { return titleLabel_; }
    Button* imageView() const { return imageView_; }

    void setTitle(const QString& title);
    bool selected() const { return selected_; }
    void setSelected(bool selected);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void layoutParts();

    Button* titleLabel_;
    Button* imageView_;
    QColor titleColor_;
    QColor selectedTitleColor_;
    QPixmap image_;
    QPixmap selectedImage_;
    bool selected_ = false;
};
