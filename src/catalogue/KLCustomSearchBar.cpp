#include "catalogue/KLCustomSearchBar.h"

#include "platform/ui/ImageLibrary.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/TapRecognizer.h"

namespace {
ImageView* makeSide(const QString& imageName, const QString& objectName, QWidget* parent)
{
    auto* side = new ImageView(ImageLibrary::named(imageName), parent);
    side->setObjectName(objectName);
    // The picture keeps its own size in the middle of the padded view.
    side->setContentMode(ImageView::ContentMode::Center);
    const QSize image = side->image().deviceIndependentSize().toSize();
    side->resize(image.width() + KLCustomSearchBar::kImagePadding,
                 image.height() + KLCustomSearchBar::kImagePadding);
    return side;
}
} // namespace

KLCustomSearchBar::KLCustomSearchBar(QWidget* parent)
    : QLineEdit(parent),
      leftView_(makeSide(QStringLiteral("search_search"), QStringLiteral("searchIcon"), this)),
      rightView_(makeSide(QStringLiteral("home_voice"), QStringLiteral("voiceButton"), this))
{
    rightView_->setUserInteractionEnabled(true);
    // A tap on the microphone takes the focus itself, so that the field does not start editing.
    rightView_->setFocusPolicy(Qt::ClickFocus);
    new TapRecognizer(rightView_, [this] {
        if (hornClicked_)
            hornClicked_();
    });
    setEditing(false);
}

void KLCustomSearchBar::focusInEvent(QFocusEvent* event)
{
    QLineEdit::focusInEvent(event);
    setEditing(true);
}

void KLCustomSearchBar::focusOutEvent(QFocusEvent* event)
{
    QLineEdit::focusOutEvent(event);
    setEditing(false);
}

void KLCustomSearchBar::resizeEvent(QResizeEvent* event)
{
    QLineEdit::resizeEvent(event);
    layoutSides();
}

void KLCustomSearchBar::setEditing(bool editing)
{
    setClearButtonEnabled(editing);
    rightView_->setVisible(!editing);
    layoutSides();
}

void KLCustomSearchBar::layoutSides()
{
    leftView_->move(0, (height() - leftView_->height()) / 2);
    rightView_->move(width() - rightView_->width(), (height() - rightView_->height()) / 2);
    // The clear button brings its own room; the microphone needs its view's.
    setTextMargins(leftView_->width(), 0, rightView_->isHidden() ? 0 : rightView_->width(), 0);
}
