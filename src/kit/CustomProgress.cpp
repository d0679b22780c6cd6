#include "kit/CustomProgress.h"

#include "kit/ViewLayer.h"
#include "platform/ui/Font.h"
#include "platform/ui/ImageView.h"

#include <QLabel>
#include <algorithm>

namespace {
ImageView* makeBar(QWidget* parent)
{
    auto* bar = new ImageView(parent);
    bar->setAutoFillBackground(true);
    QPalette palette = bar->palette();
    palette.setColor(QPalette::Window, Qt::transparent);
    bar->setPalette(palette);
    ViewLayer* layer = ViewLayer::of(bar);
    layer->setBorderColor(Qt::transparent);
    layer->setBorderWidth(1);
    layer->setCornerRadius(5);
    return bar;
}
} // namespace

CustomProgress::CustomProgress(QWidget* parent)
    : QWidget(parent), bgimg_(makeBar(this)), leftimg_(makeBar(this)), presentlab_(new QLabel(this))
{
    presentlab_->setObjectName(QStringLiteral("presentlab"));
    presentlab_->setAlignment(Qt::AlignCenter);
    presentlab_->setFont(Font::systemFontOfSize(16));
    QPalette palette = presentlab_->palette();
    palette.setColor(QPalette::WindowText, Qt::white);
    presentlab_->setPalette(palette);
    layoutBar();
}

void CustomProgress::setMaxValue(float value)
{
    maxValue_ = value;
    layoutBar();
}

void CustomProgress::setPresent(int present)
{
    present_ = present;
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
    leftimg_->setGeometry(0, 0, qRound(share * track.width()), track.height());
}
