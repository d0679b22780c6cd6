/*
 * Builds one tap target from two pass-through buttons, a title and an image. layoutParts places
 * them on every resize and title change, and setSelected swaps colour and image together.
 */
#include "kit/KLCombinedButton.h"

#include "kit/UIViewExtension.h"
#include "platform/ui/Button.h"

namespace {
Button* makePart(const QString& objectName, QWidget* parent)
{
    auto* part = new Button(parent);
    part->setObjectName(objectName);
    // The parts let touches through, so the whole view takes the tap.
    part->setAttribute(Qt::WA_TransparentForMouseEvents);
    return part;
}
} // namespace

KLCombinedButton::KLCombinedButton(const QPixmap& image, const QPixmap& selectedImage, const QString& title,
                                   const QFont& font, const QColor& titleColor,
                                   const QColor& selectedTitleColor, const QObject* target,
                                   std::function<void()> action, QWidget* parent)
    : QWidget(parent), titleLabel_(makePart(QStringLiteral("titleLabel"), this)),
      imageView_(makePart(QStringLiteral("imageView"), this)), titleColor_(titleColor),
      selectedTitleColor_(selectedTitleColor.isValid() ? selectedTitleColor : titleColor), image_(image),
      selectedImage_(selectedImage.isNull() ? image : selectedImage)
{
    titleLabel_->setFont(font);
    titleLabel_->setText(title);
    setSelected(false);
    // The title is sized to its text, so layoutParts shares out only the width left over.
    titleLabel_->resize(titleLabel_->sizeHint());
    // Without a title the image alone decides the size.
    imageView_->resize(image_.deviceIndependentSize().toSize());
    UIView::addTarget(this, target, std::move(action));
}

void KLCombinedButton::setTitle(const QString& title)
{
    titleLabel_->setText(title);
    titleLabel_->resize(titleLabel_->sizeHint());
    layoutParts();
}

void KLCombinedButton::setSelected(bool selected)
{
    selected_ = selected;
    titleLabel_->setTitleColor(selected ? selectedTitleColor_ : titleColor_);
    imageView_->setImage(selected ? selectedImage_ : image_);
}

void KLCombinedButton::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    layoutParts();
}

void KLCombinedButton::layoutParts()
{
    // Splits the free width into three. A 120-point view with a 40-point title and a 20-point
    // image gives gaps of 20: the title goes at x 20 and the image at x 80.
    const qreal gap = (width() - titleLabel_->width() - imageView_->width()) / 3.0;
    // Each part is centred vertically by its own height.
    const auto centredTop = [this](const QWidget* part) { return (height() - part->height()) / 2; };
    titleLabel_->move(qRound(gap), centredTop(titleLabel_));
    imageView_->move(qRound(2 * gap + titleLabel_->width()), centredTop(imageView_));
}
