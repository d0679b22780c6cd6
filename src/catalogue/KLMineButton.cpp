/*
 * Builds a white widget that shows a picture centred above a grey, centred title and passes taps
 * on any part of it to a stored callback. The constructor styles both children, hooks the widget's
 * touch to the callback, applies the given frame and lays out once. setImage, setTitle and every
 * resize run layoutSubviews again, so positions always follow the current image size, title height
 * and widget size.
 */
#include "catalogue/KLMineButton.h"

#include "kit/UIColorHex.h"
#include "kit/UIFontExtension.h"
#include "kit/UIViewClick.h"
#include "platform/ui/ImageView.h"

#include <QLabel>

namespace {
constexpr qreal kTitleFontSize = 14;
} // namespace

KLMineButton::KLMineButton(const QRect& frame, const QPixmap& image, const QString& title, QWidget* parent)
    : QWidget(parent), image_(image), title_(title), imageView_(new ImageView(image, this)),
      titleLabel_(new QLabel(title, this))
{
    setObjectName(QStringLiteral("mineButton"));
    setAutoFillBackground(true);
    QPalette colours = palette();
    colours.setColor(QPalette::Window, Qt::white);
    setPalette(colours);
    titleLabel_->setFont(UIFont::fontWithDevice(kTitleFontSize));
    QPalette titleColours = titleLabel_->palette();
    titleColours.setColor(QPalette::WindowText, UIColor::colorWithHexString(QStringLiteral("999999")));
    titleLabel_->setPalette(titleColours);
    titleLabel_->setAlignment(Qt::AlignCenter);
    // The callback is read at tap time, so setButtonClicked may come after construction; with none
    // set, a tap does nothing.
    UIView::addJXTouch(this, [this] {
        if (buttonClicked_)
            buttonClicked_(this);
    });
    setGeometry(frame);
    layoutSubviews();
}

void KLMineButton::setImage(const QPixmap& image)
{
    image_ = image;
    imageView_->setImage(image);
    layoutSubviews();
}

void KLMineButton::setTitle(const QString& title)
{
    title_ = title;
    titleLabel_->setText(title);
    layoutSubviews();
}

void KLMineButton::setButtonClicked(std::function<void(KLMineButton*)> buttonClicked)
{
    buttonClicked_ = std::move(buttonClicked);
}

void KLMineButton::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    layoutSubviews();
}

// The free height is shared out evenly: above the image, between image and title, and below.
void KLMineButton::layoutSubviews()
{
    const QSize imageSize = image_.deviceIndependentSize().toSize();
    const int titleHeight = titleLabel_->sizeHint().height();
    // For a 60-high button with a 24-high image and a 17-high title, gap is (60-24-17)/3 ≈ 6.33,
    // so the image's top is at about 6 and the title's at 2·6.33+24 ≈ 37.
    const qreal gap = (height() - imageSize.height() - titleHeight) / 3.0;
    imageView_->setGeometry(QRectF(QPointF((width() - imageSize.width()) / 2.0, gap), imageSize).toRect());
    // The title spans the full width and relies on its centre alignment rather than on its x
    // position.
    titleLabel_->setGeometry(QRectF(0, gap * 2 + imageSize.height(), width(), titleHeight).toRect());
}
