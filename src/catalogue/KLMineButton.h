#pragma once

#include <QPixmap>
#include <QString>
#include <QWidget>
#include <functional>

class ImageView;
class QLabel;

// A white tappable box with an image above a grey title, both centred and spread evenly over its
// height: the service button of the goods detail's tool bar.
class KLMineButton : public QWidget
{
    Q_OBJECT

public:
    KLMineButton(const QRect& frame, const QPixmap& image, const QString& title, QWidget* parent = nullptr);

    QPixmap image() const { return image_; }
    void setImage(const QPixmap& image);
    QString title() const { return title_; }
    void setTitle(const QString& title);
    ImageView* imageView() const { return imageView_; }
    QLabel* titleLabel() const { return titleLabel_; }
    // Runs with the button on a tap anywhere on it.
    void setButtonClicked(std::function<void(KLMineButton*)> buttonClicked);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void layoutSubviews();

    QPixmap image_;
    QString title_;
    ImageView* imageView_;
    QLabel* titleLabel_;
    std::function<void(KLMineButton*)> buttonClicked_;
};
