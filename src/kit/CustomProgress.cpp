/*
 * Makes a progress bar from two rounded bars and a BarLabel stacked in one widget: the track fills
 * the widget, the fill covers the share present/maxValue from the left, and the label shows the
 * percentage over both. Each setter and every resize call layoutBar, which recomputes all three
 * geometries.
 */
#include "kit/CustomProgress.h"

#include "kit/BarLabel.h"
#include "kit/RoundedBar.h"
#include "platform/ui/Font.h"

#include <algorithm>

namespace {
constexpr qreal kCornerRadius = 5;

// The bars paint their palette's Window colour, so colour changes go through the palette.
void setBarColor(QWidget* bar, const QColor& colour)
{
    QPalette palette = bar->palette();
    palette.setColor(QPalette::Window, colour);
    bar->setPalette(palette);
}

RoundedBar* makeBar(QWidget* parent)
{
    auto* bar = new RoundedBar(parent);
    // Transparent until setBarColors, so a fresh bar shows nothing.
    setBarColor(bar, Qt::transparent);
    bar->setCornerRadius(kCornerRadius);
    return bar;
}
} // namespace

// Children are created track, fill, label; Qt paints later siblings on top, so the fill covers the
// track and the text sits above both.
CustomProgress::CustomProgress(QWidget* parent)
    : QWidget(parent), bgimg_(makeBar(this)), leftimg_(makeBar(this)), presentlab_(new BarLabel(this))
{
    presentlab_->setObjectName(QStringLiteral("presentlab"));
    presentlab_->setFont(Font::systemFontOfSize(16));
    QPalette palette = presentlab_->palette();
    palette.setColor(QPalette::WindowText, Qt::white);
    presentlab_->setPalette(palette);
    // Lays out once so the parts match the widget's size before any resize event.
    layoutBar();
}

void CustomProgress::setMaxValue(float value)
{
    maxValue_ = value;
    layoutBar();
}

void CustomProgress::setBarColors(const QColor& track, const QColor& fill)
{
    setBarColor(bgimg_, track);
    setBarColor(leftimg_, fill);
}

void CustomProgress::setPresent(int present)
{
    present_ = present;
    // The fullwidth percent sign is part of the text the label fits into the bar.
    presentlab_->setText(QString::number(present) + QStringLiteral("％"));
    layoutBar();
}

void CustomProgress::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    layoutBar();
}

void CustomProgress::layoutBar()
{
    const QRect track = rect();
    bgimg_->setGeometry(track);
    presentlab_->setGeometry(track);
    // A maximum of 0 (or below) has no share to fill.
    const double share = maxValue_ > 0 ? std::clamp(double(present_) / double(maxValue_), 0.0, 1.0) : 0.0;
    // On a 200-wide bar a 0.25 share gives a fill 50 wide at full height.
    leftimg_->setGeometry(0, 0, qRound(share * track.width()), track.height());
}
