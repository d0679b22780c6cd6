/*
 * Draws the marketplace's logo and avatar in memory and registers both drawing functions with the
 * image library under their names. Both pictures start from one transparent 240-pixel square and
 * share one diagonal orange gradient.
 */
#include "sandbox/market/MarketArt.h"

#include "sandbox/images/ImageLibrary.h"
#include "sandbox/images/SampleArt.h"

#include <QLinearGradient>
#include <QPainter>

namespace MarketArt {

namespace {
constexpr int kSide = 240;

QImage canvas()
{
    // Premultiplied ARGB filled with transparency keeps the corners outside the rounded square
    // see-through.
    QImage image(kSide, kSide, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    return image;
}

QLinearGradient orange()
{
    QLinearGradient gradient(0, 0, kSide, kSide);
    gradient.setColorAt(0, QColor(255, 160, 0));
    gradient.setColorAt(1, QColor(255, 80, 0));
    return gradient;
}
} // namespace

// A white shopping bag on an orange rounded square.
QImage logo()
{
    QImage image = canvas();
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(orange());
    painter.drawRoundedRect(QRectF(0, 0, kSide, kSide), 56, 56);
    painter.setBrush(Qt::white);
    painter.drawRoundedRect(QRectF(56, 88, 128, 104), 16, 16);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(Qt::white, 14, Qt::SolidLine, Qt::RoundCap));
    // The handle is the upper half of an ellipse, 0 to 180 degrees in Qt's sixteenths of a degree.
    // It spans y 46 to 86, so it stands just above the bag's body at y 88.
    painter.drawArc(QRectF(88, 46, 64, 80), 0, 180 * 16);
    painter.setPen(QPen(QColor(255, 110, 0), 12, Qt::SolidLine, Qt::RoundCap));
    // Starting at 180 degrees and sweeping another 180 draws the lower half-arc, an orange smile
    // on the white bag.
    painter.drawArc(QRectF(92, 104, 56, 48), 180 * 16, 180 * 16);
    return image;
}

// A head and shoulders in white on an orange disc.
QImage avatar()
{
    return SampleArt::avatar(orange());
}

void addAll(ImageLibrary& images)
{
    images.add(kLogo, &logo);
    images.add(kAvatar, &avatar);
}

} // namespace MarketArt
