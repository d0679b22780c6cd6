#include "kit/KLCmbDoubleTextButton.h"

#include "kit/UIFontExtension.h"
#include "kit/UIViewClick.h"
#include "platform/ui/Button.h"

#include <QEvent>
#include <QFontMetrics>
#include <algorithm>

namespace {
Button* makeText(const QString& objectName, QWidget* parent)
{
    auto* text = new Button(parent);
    text->setObjectName(objectName);
    text->setFont(UIFont::fontWithDevice(14));
    text->setAttribute(Qt::WA_TransparentForMouseEvents);
    return text;
}

// Shrinks the text's font until the text fits the width, as a label that adjusts its font does.
void fitText(Button* text, const QFont& font)
{
    const int textWidth = QFontMetrics(font).horizontalAdvance(text->text());
    QFont fitted = font;
    if (textWidth > text->width() && textWidth > 0)
        fitted.setPixelSize(std::max(1, font.pixelSize() * text->width() / textWidth));
    text->setFont(fitted);
}
} // namespace

KLCmbDoubleTextButton::KLCmbDoubleTextButton(QWidget* parent)
    : QWidget(parent), topLable_(makeText(QStringLiteral("topLable"), this)),
      bottomLabel_(makeText(QStringLiteral("bottomLabel"), this))
{
    layoutTexts();
    UIView::addJXTouchWithObject(this, [this](QWidget* tapped) {
        if (clickedBlock_)
            clickedBlock_(tapped);
    });
}

void KLCmbDoubleTextButton::setNormalColor(const QColor& color)
{
    if (!color.isValid())
        return;
    normalColor_ = color;
    applyColors();
}

void KLCmbDoubleTextButton::setSelectedColor(const QColor& color)
{
    selectedColor_ = color;
    applyColors();
}

void KLCmbDoubleTextButton::setSelected(bool selected)
{
    selected_ = selected;
    applyColors();
}

// A state without its own colour shows the normal one, as a button's title does.
void KLCmbDoubleTextButton::applyColors()
{
    const QColor color = selected_ && selectedColor_.isValid() ? selectedColor_ : normalColor_;
    if (!color.isValid())
        return;
    topLable_->setTitleColor(color);
    bottomLabel_->setTitleColor(color);
}

// Resizes, showing, and a new text in either half (which asks the parent for a layout) fit the texts
// again.
bool KLCmbDoubleTextButton::event(QEvent* event)
{
    const bool handled = QWidget::event(event);
    switch (event->type()) {
    case QEvent::Resize:
    case QEvent::Show:
    case QEvent::LayoutRequest:
        layoutTexts();
        break;
    default:
        break;
    }
    return handled;
}

void KLCmbDoubleTextButton::layoutTexts()
{
    const int half = height() / 2;
    topLable_->setGeometry(0, 0, width(), half);
    bottomLabel_->setGeometry(0, half, width(), height() - half);
    const QFont font = UIFont::fontWithDevice(14);
    fitText(topLable_, font);
    fitText(bottomLabel_, font);
}
