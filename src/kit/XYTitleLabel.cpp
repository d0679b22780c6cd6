/*
 * A centred 13-point label whose text colour and drawn size follow setScale. The size change goes
 * through a TransformEffect owned by the label.
 */
#include "kit/XYTitleLabel.h"

#include "platform/ui/Font.h"
#include "platform/ui/TransformEffect.h"

#include <algorithm>

namespace {
void setTextColor(QLabel* label, qreal red, qreal green, qreal blue)
{
    // setScale passes negative green and blue, so each component is clamped into 0..1 before
    // building the colour.
    const auto component = [](qreal value) { return std::clamp<qreal>(value, 0.0, 1.0); };
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText,
                     QColor::fromRgbF(component(red), component(green), component(blue)));
    label->setPalette(palette);
}
} // namespace

XYTitleLabel::XYTitleLabel(QWidget* parent) : QLabel(parent), effect_(new TransformEffect(this))
{
    setFont(Font::systemFontOfSize(13));
    setTextColor(this, 0.4, 0.6, 0.7);
    setAlignment(Qt::AlignCenter);
}

void XYTitleLabel::setScale(double scale)
{
    scale_ = scale;
    // Example: scale 0.5 gives red 0.5, while green -0.3 and blue -0.35 clamp to 0, and the label
    // is drawn 1.05 times its size. Scale 0 gives black, not the constructor's colour.
    setTextColor(this, scale, -0.6 * scale, -0.7 * scale);
    effect_->setScale(1 + 0.1 * scale);
}
