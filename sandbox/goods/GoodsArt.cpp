/*
 * Paints a good's pictures with QPainter on a white kSide-square canvas. Each picture starts with
 * canvas and prepare, then layers a backdrop, ProductDrawing's drawing of the good's shape, and
 * the bands and texts drawn through the fill and text helpers. mainPicture adds the shop badge,
 * coupon stamp and price banner. detailPicture chooses among the close-up, colour, specification
 * and guarantee pictures by index. Colours come from the good and its category's GoodsStock entry,
 * so a given good always yields the same pixels.
 */
#include "sandbox/goods/GoodsArt.h"

#include "sandbox/goods/GoodsStock.h"
#include "sandbox/goods/ProductDrawing.h"
#include "sandbox/goods/SampleGood.h"
#include "sandbox/images/SampleArt.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

namespace GoodsArt {

namespace {
using ProductDrawing::font;

const QColor kText(51, 51, 51);
const QColor kGrey(153, 153, 153);

QImage canvas()
{
    // RGB32 has no alpha channel. Translucent fills blend with what is already painted, and the
    // image itself stays opaque.
    QImage image(kSide, kSide, QImage::Format_RGB32);
    image.fill(Qt::white);
    return image;
}

void prepare(QPainter& painter)
{
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
}

void text(QPainter& painter, const QRectF& box, const QString& line, const QFont& font, const QColor& colour,
          Qt::Alignment alignment = Qt::AlignCenter)
{
    painter.setFont(font);
    painter.setPen(colour);
    // TextSingleLine treats every whitespace as a space, so each call draws one line.
    painter.drawText(box, alignment | Qt::TextSingleLine, line);
}

void fill(QPainter& painter, const QRectF& box, const QBrush& brush, qreal radius = 0)
{
    QPainterPath path;
    // A zero radius gives a plain rectangle.
    path.addRoundedRect(box, radius, radius);
    painter.fillPath(path, brush);
}

// Light goods print their texts on a darker band.
QColor bandColour(const QColor& colour)
{
    // The weighted luminance runs 0 to 255. White gives 255 and is darkened with darker(145). Pure
    // red gives 299 * 255 / 1000 = 76 and is kept as it is.
    const int luminance = (299 * colour.red() + 587 * colour.green() + 114 * colour.blue()) / 1000;
    return luminance > 165 ? colour.darker(145) : colour;
}

// The colour mixed with white: a pale backdrop of the same hue for dark and light colours alike.
QColor tint(const QColor& colour, qreal colourShare)
{
    // A share of 0.32 applied to pure blue gives 255 - 255 * 0.32 = 173 for red and green, while
    // blue stays 255.
    const auto mix = [colourShare](int part) { return int(255 - (255 - part) * colourShare); };
    return QColor(mix(colour.red()), mix(colour.green()), mix(colour.blue()));
}

// A studio backdrop: a tint fading to white, with a soft light behind the product.
void backdrop(QPainter& painter, const QColor& colour, const QPointF& spot)
{
    QLinearGradient wall(0, 0, 0, kSide);
    wall.setColorAt(0, tint(colour, 0.32));
    wall.setColorAt(1, QColor(252, 252, 252));
    painter.fillRect(QRectF(0, 0, kSide, kSide), wall);
    QRadialGradient glow(spot, kSide * 0.42);
    glow.setColorAt(0, QColor(255, 255, 255, 230));
    glow.setColorAt(1, QColor(255, 255, 255, 0));
    // The glow is painted over the wall. It fades from alpha 230 at the spot to nothing at 0.42 of
    // the side, about 202 pixels.
    painter.fillRect(QRectF(0, 0, kSide, kSide), glow);
}

// The shadow a product casts on the floor under its centre.
void floorShadow(QPainter& painter, qreal centreX, qreal floor, qreal halfWidth)
{
    QRadialGradient shadow(QPointF(0, 0), halfWidth);
    shadow.setColorAt(0, QColor(0, 0, 0, 60));
    shadow.setColorAt(1, QColor(0, 0, 0, 0));
    painter.save();
    painter.translate(centreX, floor);
    // Scaling y by 0.12 flattens the round gradient into an ellipse on the floor. It is halfWidth
    // wide on each side and 0.12 of that tall. save and restore keep this transform away from
    // later drawing.
    painter.scale(1, 0.12);
    painter.fillRect(QRectF(-halfWidth, -halfWidth, 2 * halfWidth, 2 * halfWidth), shadow);
    painter.restore();
}

QColor shopColour(const SampleGood& good)
{
    // Badge colour is chosen by isJd, then isTmall; any other good gets the orange.
    return good.isJd() ? QColor(226, 35, 26) : good.isTmall() ? QColor(255, 0, 54) : QColor(255, 80, 0);
}

void shopBadge(QPainter& painter, const SampleGood& good)
{
    const QRectF box(18, 18, 76, 36);
    fill(painter, box, shopColour(good), 18);
    text(painter, box, good.marketName(), font(20, QFont::Bold), Qt::white);
}

void couponStamp(QPainter& painter, const SampleGood& good)
{
    // A good without a coupon gets no stamp at all.
    if (!good.hasCoupon())
        return;
    const QRectF box(kSide - 122, 18, 104, 56);
    fill(painter, box, SampleArt::kAccent, 10);
    fill(painter, QRectF(box.left(), box.top(), 34, box.height()), SampleArt::kAccent.darker(120), 10);
    text(painter, QRectF(box.left(), box.top(), 34, box.height()), QStringLiteral("券"),
         font(22, QFont::Bold), Qt::white);
    // Only whole yuan are printed: a 1550-cent coupon reads 15元.
    text(painter, QRectF(box.left() + 34, box.top(), 70, box.height()),
         QString::number(good.couponCents / 100) + QStringLiteral("元"), font(24, QFont::Black), Qt::white);
}

void priceBanner(QPainter& painter, const SampleGood& good)
{
    const qreal top = kSide - 88;
    // The banner splits at 0.58 of the side, about 278 px. The left band names the good in its
    // band colour, and the right band shows the price in the accent colour.
    const qreal split = kSide * 0.58;
    fill(painter, QRectF(0, top, split, 88), bandColour(good.colour));
    text(painter, QRectF(24, top + 8, split - 30, 44), good.label, font(34, QFont::Black), Qt::white,
         Qt::AlignLeft | Qt::AlignVCenter);
    text(painter, QRectF(24, top + 52, split - 30, 26),
         good.colourName + QStringLiteral(" · ") + good.categoryName + QStringLiteral("精选"),
         font(18, QFont::Normal), QColor(255, 255, 255, 220), Qt::AlignLeft | Qt::AlignVCenter);
    fill(painter, QRectF(split, top, kSide - split, 88), SampleArt::kAccent);
    text(painter, QRectF(split, top + 8, kSide - split, 26),
         good.hasCoupon() ? QStringLiteral("券后价") : QStringLiteral("到手价"), font(18, QFont::Normal),
         Qt::white);
    text(painter, QRectF(split, top + 32, kSide - split, 50),
         QStringLiteral("¥") + SampleGood::money(good.payCents()), font(36, QFont::Black), Qt::white);
}

void caption(QPainter& painter, const QString& title, const QString& subtitle, const QColor& colour)
{
    // The caption strip is 84 px tall, in translucent white over whatever lies behind it. The
    // title box is 200 px wide.
    fill(painter, QRectF(0, 0, kSide, 84), QColor(255, 255, 255, 215));
    fill(painter, QRectF(24, 22, 6, 40), colour, 3);
    text(painter, QRectF(42, 12, 200, 40), title, font(30, QFont::Bold), kText,
         Qt::AlignLeft | Qt::AlignVCenter);
    text(painter, QRectF(42, 50, kSide - 60, 26), subtitle, font(18, QFont::Normal), kGrey,
         Qt::AlignLeft | Qt::AlignVCenter);
}

QImage closeUp(const SampleGood& good)
{
    QImage image = canvas();
    QPainter painter(&image);
    prepare(painter);
    backdrop(painter, good.colour, QPointF(kSide * 0.5, kSide * 0.45));
    // The drawing box runs past the canvas, from x -70 to 550 and y 40 to 660, so the canvas edges
    // crop the product into a close-up.
    ProductDrawing::draw(painter, good.shape, QRectF(-70, 40, 620, 620), good.colour);
    caption(painter, QStringLiteral("细节展示"), GoodsStock::of(good.cid).detailCaption,
            bandColour(good.colour));
    return image;
}

// The good in its own colour and two more of its category's colours.
QImage colourChoice(const SampleGood& good)
{
    QImage image = canvas();
    QPainter painter(&image);
    prepare(painter);
    backdrop(painter, QColor(200, 200, 200), QPointF(kSide * 0.5, kSide * 0.5));
    const QList<CategoryStock::Colour>& colours = GoodsStock::of(good.cid).colours;
    qsizetype first = 0;
    // The loop stops at the last index without testing it, so a colour name missing from the list
    // falls to the last colour.
    while (first < colours.size() - 1 && colours.at(first).name != good.colourName)
        ++first;
    for (int i = 0; i < 3; ++i) {
        // The loop steps by two from the good's own colour. With 5 colours and first 3, the
        // pictures use colours 3, 0 and 2. With two colours, the same one is drawn three times.
        const CategoryStock::Colour& colour = colours.at((first + i * 2) % colours.size());
        // There are three 150 px columns from x 18. Only the first, the good's own colour, gets a
        // coloured pill and white text.
        const qreal left = 18 + i * 150;
        floorShadow(painter, left + 75, 316, 70);
        ProductDrawing::draw(painter, good.shape, QRectF(left + 6, 176, 138, 138), colour.colour);
        const QRectF pill(left + 30, 348, 90, 36);
        fill(painter, pill, i == 0 ? bandColour(colour.colour) : QColor(236, 236, 236), 18);
        text(painter, pill, colour.name, font(18, QFont::Medium), i == 0 ? Qt::white : kText);
    }
    caption(painter, QStringLiteral("多色可选"), good.label + QStringLiteral(" · 多种颜色 任你挑选"),
            bandColour(good.colour));
    text(painter, QRectF(0, 416, kSide, 40), QStringLiteral("— 拍下请备注颜色 —"), font(18, QFont::Normal),
         kGrey);
    return image;
}

QImage specification(const SampleGood& good)
{
    QImage image = canvas();
    QPainter painter(&image);
    prepare(painter);
    caption(painter, QStringLiteral("产品参数"), QStringLiteral("PRODUCT INFORMATION"),
            bandColour(good.colour));
    fill(painter, QRectF(20, 110, 200, 250), tint(good.colour, 0.18), 12);
    ProductDrawing::draw(painter, good.shape, QRectF(30, 150, 180, 180), good.colour);
    const QList<QPair<QString, QString>> rows{
        {QStringLiteral("品名"), good.label},
        {QStringLiteral("颜色"), good.colourName},
        {QStringLiteral("发货"), good.area},
        {QStringLiteral("店铺"), good.shopName},
        {QStringLiteral("销量"), QString::number(good.sales) + QStringLiteral("件")},
    };
    for (qsizetype i = 0; i < rows.size(); ++i) {
        // Rows are 50 px apart from y 112, each with a 1 px rule 44 px below its top.
        const qreal top = 112 + i * 50;
        text(painter, QRectF(236, top, 60, 40), rows.at(i).first, font(18, QFont::Normal), kGrey,
             Qt::AlignLeft | Qt::AlignVCenter);
        // Values longer than 8 characters drop from 18 to 14 px in the 176 px column.
        text(painter, QRectF(292, top, 176, 40), rows.at(i).second,
             font(rows.at(i).second.size() > 8 ? 14 : 18, QFont::Medium), kText,
             Qt::AlignLeft | Qt::AlignVCenter);
        fill(painter, QRectF(236, top + 44, 226, 1), QColor(238, 238, 238));
    }
    text(painter, QRectF(20, 392, kSide - 40, 60),
         QStringLiteral("温馨提示：因拍摄光线不同，图片与实物可能略有色差"), font(15, QFont::Normal), kGrey);
    return image;
}

void tick(QPainter& painter, const QPointF& centre, const QColor& colour)
{
    QPainterPath disc;
    disc.addEllipse(centre, 13, 13);
    painter.fillPath(disc, colour);
    QPainterPath mark;
    mark.moveTo(centre + QPointF(-6, 0));
    mark.lineTo(centre + QPointF(-1.5, 5));
    mark.lineTo(centre + QPointF(7, -5));
    painter.strokePath(mark, QPen(Qt::white, 3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
}

QImage guarantee(const SampleGood& good)
{
    QImage image = canvas();
    QPainter painter(&image);
    prepare(painter);
    const QColor colour = bandColour(good.colour);
    painter.fillRect(QRectF(0, 0, kSide, kSide), QColor(255, 249, 242));
    // The seal is centred across at y 150, with a solid ring of radius 100 and a dashed ring of
    // 86.
    const QPointF centre(kSide / 2.0, 150);
    painter.setPen(QPen(colour, 8));
    painter.setBrush(Qt::white);
    painter.drawEllipse(centre, 100, 100);
    painter.setPen(QPen(colour, 2, Qt::DashLine));
    painter.drawEllipse(centre, 86, 86);
    text(painter, QRectF(centre.x() - 90, centre.y() - 56, 180, 70), QStringLiteral("正品"),
         font(56, QFont::Black), colour);
    text(painter, QRectF(centre.x() - 90, centre.y() + 14, 180, 40), QStringLiteral("品质保障"),
         font(24, QFont::Bold), colour);
    const QStringList promises{QStringLiteral("七天无理由退换"), QStringLiteral("四十八小时内发货"),
                               QStringLiteral("假一赔十 放心购买")};
    for (qsizetype i = 0; i < promises.size(); ++i) {
        // The pills are 56 px apart from y 290, so the third ends at 290 + 112 + 44 = 446.
        const qreal top = 290 + i * 56;
        fill(painter, QRectF(70, top, kSide - 140, 44), Qt::white, 22);
        tick(painter, QPointF(100, top + 22), SampleArt::kAccent);
        text(painter, QRectF(126, top, kSide - 210, 44), promises.at(i), font(20, QFont::Medium), kText,
             Qt::AlignLeft | Qt::AlignVCenter);
    }
    return image;
}
} // namespace

QImage mainPicture(const SampleGood& good)
{
    QImage image = canvas();
    QPainter painter(&image);
    prepare(painter);
    backdrop(painter, good.colour, QPointF(kSide * 0.5, kSide * 0.4));
    // The shadow is painted before the product so the product covers it. The floor at 342 is the
    // bottom of the product box, 62 + 280.
    floorShadow(painter, kSide / 2.0, 342, 150);
    ProductDrawing::draw(painter, good.shape, QRectF(100, 62, 280, 280), good.colour);
    // Badge, stamp and banner come last so they sit over the product.
    shopBadge(painter, good);
    couponStamp(painter, good);
    priceBanner(painter, good);
    return image;
}

QImage detailPicture(const SampleGood& good, int n)
{
    // Any n other than 1 to 3 gives the guarantee picture, including 0 and values beyond the
    // good's count.
    switch (n) {
    case 1:
        return closeUp(good);
    case 2:
        return colourChoice(good);
    case 3:
        return specification(good);
    default:
        return guarantee(good);
    }
}

} // namespace GoodsArt
