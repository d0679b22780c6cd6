/*
 * Turns a scale from 0 to 1 into the label's text colour and size: setScale stores it, colours the
 * text with colorForScale and sets the transform effect to 1 + 0.1 × scale, so 0.5 gives colour
 * (0.5, 0.1, 0.2) and size 1.05.
 */
#include "catalogue/XYCategoryLable.h"

#include "platform/ui/Font.h"
#include "platform/ui/TransformEffect.h"

#include <algorithm>

XYCategoryLable::XYCategoryLable(QWidget* parent) : QLabel(parent), effect_(new TransformEffect(this))
{
    setFont(Font::systemFontOfSize(15));
    setAlignment(Qt::AlignCenter);
}

QColor XYCategoryLable::colorForScale(double scale)
{
    // Only the colour is clamped: 1.5 reddens like 1, yet the size still becomes 1.15.
    const double s = std::clamp(scale, 0.0, 1.0);
    return QColor::fromRgbF(float(s), float(0.2 * s), float(0.4 * s));
}

void XYCategoryLable::setScale(double scale)
{
    scale_ = scale;
    QPalette colours = palette();
    colours.setColor(QPalette::WindowText, colorForScale(scale));
    setPalette(colours);
    effect_->setScale(1 + 0.1 * scale);
}
