/*
 * Paints the sandbox's sample pictures with QPainter onto transparent premultiplied ARGB images.
 * Shared helpers supply the CJK font, antialiasing, centred text and corner-to-corner gradients.
 * launchPicture draws an appLogo into itself; the other pictures stand alone.
 */
#include "sandbox/images/SampleArt.h"

#include <QFont>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

namespace SampleArt {

namespace {
QFont cjkFont(int pixelSize, QFont::Weight weight)
{
    // The family is requested by name; QFont falls back to another family when it is not
    // installed.
    QFont font(QStringLiteral("Noto Sans CJK SC"));
    font.setPixelSize(pixelSize);
    font.setWeight(weight);
    return font;
}

QImage blank(const QSize& size)
{
    // A transparent fill leaves every area outside the painted shapes see-through.
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    return image;
}

void prepare(QPainter& painter)
{
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
}

void drawText(QPainter& painter, const QRectF& box, const QString& text, const QFont& font,
              const QColor& colour)
{
    painter.setFont(font);
    painter.setPen(colour);
    painter.drawText(box, Qt::AlignCenter, text);
}

// Glyphs of several characters get a smaller size so that they still fit the disc.
int glyphPixelSize(const QString& glyph, int side)
{
    // At side 120, a single glyph gets 55 pixels and two or more characters get 36.
    return glyph.size() > 1 ? side * 30 / 100 : side * 46 / 100;
}

void fillGradient(QPainter& painter, const QPainterPath& shape, const QRectF& box, const QColor& from,
                  const QColor& to)
{
    // The gradient runs diagonally, so the first colour sits at the box's top left and the second
    // at its bottom right.
    QLinearGradient gradient(box.topLeft(), box.bottomRight());
    gradient.setColorAt(0, from);
    gradient.setColorAt(1, to);
    painter.fillPath(shape, gradient);
}
} // namespace

QImage roundIcon(const QString& glyph, const QColor& from, const QColor& to)
{
    const int side = 120;
    QImage image = blank({side, side});
    QPainter painter(&image);
    prepare(painter);
    // A 4-pixel margin keeps the disc's antialiased edge inside the image.
    const QRectF disc(4, 4, side - 8, side - 8);
    QPainterPath circle;
    circle.addEllipse(disc);
    fillGradient(painter, circle, disc, from, to);
    // A soft sheen over the upper half.
    QPainterPath sheen;
    // At side 120 the sheen spans x 18 to 102 and y 10 to 64.
    sheen.addEllipse(QRectF(18, 10, side - 36, side * 0.45));
    painter.fillPath(sheen, QColor(255, 255, 255, 46));
    const QFont font = cjkFont(glyphPixelSize(glyph, side), QFont::Bold);
    // The glyph is drawn first in faint black, 1 pixel right and 2 down, as a drop shadow under
    // the white copy.
    drawText(painter, disc.translated(1, 2), glyph, font, QColor(0, 0, 0, 40));
    drawText(painter, disc, glyph, font, Qt::white);
    return image;
}

QImage launchPicture(const QString& appName, const QString& slogan)
{
    const QSize size(750, 1334);
    QImage image = blank(size);
    QPainter painter(&image);
    prepare(painter);
    QPainterPath whole;
    whole.addRect(QRectF(QPointF(0, 0), size));
    // The whole screen shades from the accent colour at the top left to the second colour at the
    // bottom right.
    fillGradient(painter, whole, QRectF(QPointF(0, 0), size), kAccent, QColor(255, 140, 80));
    // Three translucent white circles, each partly outside the picture, are laid over the
    // gradient.
    for (const auto& [centre, radius] :
         {std::pair{QPointF(640, 180), 170.0}, std::pair{QPointF(90, 1180), 220.0},
          std::pair{QPointF(700, 1010), 90.0}}) {
        QPainterPath bubble;
        bubble.addEllipse(centre, radius, radius);
        painter.fillPath(bubble, QColor(255, 255, 255, 28));
    }
    // The 240-pixel logo placed at x 255 is centred on the 750-pixel width (255 + 120 = 375); its
    // glyph is the app name's first character.
    painter.drawImage(QPointF(255, 380), appLogo(appName.left(1), 240));
    // The texts are centred in full-width bands below the logo, which ends at y 620.
    drawText(painter, QRectF(0, 660, size.width(), 110), appName, cjkFont(80, QFont::Bold), Qt::white);
    drawText(painter, QRectF(0, 780, size.width(), 60), slogan, cjkFont(36, QFont::Normal),
             QColor(255, 255, 255, 225));
    drawText(painter, QRectF(0, 1200, size.width(), 50), QStringLiteral("购物先领券 · 下单拿返利"),
             cjkFont(28, QFont::Normal), QColor(255, 255, 255, 190));
    return image;
}

QImage appLogo(const QString& glyph, int side)
{
    QImage image = blank({side, side});
    QPainter painter(&image);
    prepare(painter);
    QPainterPath card;
    // The corner radius is 22 per cent of the side, about 40 pixels at the default 180.
    card.addRoundedRect(QRectF(0, 0, side, side), side * 0.22, side * 0.22);
    painter.fillPath(card, Qt::white);
    QPainterPath inner;
    // A white border of 8 per cent surrounds the gradient square: 14.4 pixels at side 180.
    const qreal border = side * 0.08;
    const QRectF innerBox(border, border, side - 2 * border, side - 2 * border);
    inner.addRoundedRect(innerBox, side * 0.17, side * 0.17);
    fillGradient(painter, inner, innerBox, kAccent, QColor(255, 120, 90));
    // The glyph is 52 per cent of the side, in QFont's heaviest weight.
    drawText(painter, innerBox, glyph, cjkFont(side * 52 / 100, QFont::Black), Qt::white);
    return image;
}

QImage placeholder()
{
    const int side = 400;
    QImage image = blank({side, side});
    // This fill replaces the transparent one from blank, so the placeholder is opaque grey.
    image.fill(QColor(0xee, 0xee, 0xee));
    QPainter painter(&image);
    prepare(painter);
    drawText(painter, QRectF(0, 0, side, side), QStringLiteral("省"), cjkFont(160, QFont::Bold),
             QColor(0xd6, 0xd6, 0xd6));
    return image;
}

QImage categoryPicture(const QString& glyph, const QString& caption, const QColor& colour, const QSize& size)
{
    QImage image = blank(size);
    QPainter painter(&image);
    prepare(painter);
    const QRectF whole(QPointF(0, 0), size);
    QPainterPath backdrop;
    backdrop.addRect(whole);
    // Both gradient ends are lighter tints of the colour, which keeps the backdrop pale behind the
    // white card.
    fillGradient(painter, backdrop, whole, colour.lighter(175), colour.lighter(135));
    // The card is 62 per cent of the shorter side: a 300 by 200 picture gets a 124-pixel card at x
    // 88, y 20.
    const qreal side = qMin(size.width(), size.height()) * 0.62;
    const QRectF cardBox((size.width() - side) / 2, size.height() * 0.1, side, side);
    QPainterPath card;
    card.addRoundedRect(cardBox, side * 0.18, side * 0.18);
    // The card is filled first 4 pixels lower in faint black as its shadow, then in white in its
    // own place.
    painter.fillPath(card.translated(0, 4), QColor(0, 0, 0, 24));
    painter.fillPath(card, Qt::white);
    drawText(painter, cardBox, glyph, cjkFont(static_cast<int>(side * 0.55), QFont::Bold), colour);
    // With height 200 and the card ending at 144, the caption band runs from 152 to 184.
    const QRectF captionBox(0, cardBox.bottom() + size.height() * 0.04, size.width(), size.height() * 0.16);
    drawText(painter, captionBox, caption, cjkFont(static_cast<int>(size.height() * 0.1), QFont::Medium),
             colour.darker(150));
    return image;
}

QImage avatar(const QBrush& disc)
{
    constexpr int kSide = 240;
    // The avatar sets up its own image and turns on only shape antialiasing.
    QImage image(kSide, kSide, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(disc);
    painter.drawEllipse(QRectF(0, 0, kSide, kSide));
    QPainterPath clip;
    clip.addEllipse(QRectF(0, 0, kSide, kSide));
    // The clip trims the body ellipse, which reaches y 294, to the disc's 240-pixel outline.
    painter.setClipPath(clip);
    painter.setBrush(QColor(255, 255, 255, 235));
    // The head is an 80-pixel circle centred at x 120.
    painter.drawEllipse(QRectF(80, 48, 80, 80));
    painter.drawEllipse(QRectF(40, 144, 160, 150));
    return image;
}

} // namespace SampleArt
