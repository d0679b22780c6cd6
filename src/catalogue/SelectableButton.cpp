/*
 * Keeps a selected flag beside a normal and a selected title colour and background image. Each
 * setter stores its values and then calls restyle, which applies whichever pair matches the flag,
 * so the settings can be made in any order.
 */
#include "catalogue/SelectableButton.h"

SelectableButton::SelectableButton(QWidget* parent) : Button(parent) {}

void SelectableButton::setSelected(bool selected)
{
    selected_ = selected;
    restyle();
}

void SelectableButton::setTitleColors(const QColor& normal, const QColor& selected)
{
    normalColor_ = normal;
    selectedColor_ = selected;
    restyle();
}

void SelectableButton::setBackgroundImages(const QPixmap& normal, const QPixmap& selected)
{
    normalImage_ = normal;
    selectedImage_ = selected;
    restyle();
}

void SelectableButton::restyle()
{
    setTitleColor(selected_ ? selectedColor_ : normalColor_);
    // A selected button whose selected image is null keeps showing its normal image instead of
    // going blank.
    setBackgroundImage(selected_ && !selectedImage_.isNull() ? selectedImage_ : normalImage_);
}
