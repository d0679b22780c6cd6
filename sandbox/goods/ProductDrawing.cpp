/*
 * Draws simple vector pictures of products with QPainter, one function per ProductShape, each in a
 * colour the caller picks. draw() is the entry point: it saves the painter, turns on antialiasing,
 * maps a 100 by 100 grid onto the given box and dispatches to the shape's function. Each shape
 * function paints its parts back to front with a few shared helpers: solid, metal and flat choose
 * the shading, and sheen adds highlights. Because the grid is scaled, pen widths and font sizes
 * are in grid units too. font() is exposed so callers can set text in the same family.
 */
#include "sandbox/goods/ProductDrawing.h"

#include <QFont>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <cmath>
#include <numbers>

namespace ProductDrawing {

// Every shape is drawn on a 100 by 100 grid that draw() scales onto its box.
namespace {
// A fixed gold for clasps and lipstick cases, whatever the product colour.
const QColor kGold(214, 176, 96);
// Near-black for the printed face on the diaper pack.
const QColor kInk(44, 44, 50);

// darker(165) divides the value by 1.65, so an edge is always a darker tone of its own fill.
QColor outlineOf(const QColor& colour)
{
    return colour.darker(165);
}

void solid(QPainter& painter, const QPainterPath& path, const QColor& colour)
{
    // The gradient runs corner to corner across the path's bounding box, lighter at top left and
    // darker at bottom right. Every solid part therefore looks lit from the same side, whatever
    // its size.
    const QRectF box = path.boundingRect();
    QLinearGradient gradient(box.topLeft(), box.bottomRight());
    gradient.setColorAt(0, colour.lighter(122));
    gradient.setColorAt(0.55, colour);
    gradient.setColorAt(1, colour.darker(125));
    // Widths are in grid units: 0.8 here is 2.4 pixels in a 300-pixel box.
    painter.setPen(QPen(outlineOf(colour), 0.8, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.setBrush(gradient);
    painter.drawPath(path);
}

// A metal or glass look: light in the middle, darker at both sides.
void metal(QPainter& painter, const QPainterPath& path, const QColor& colour)
{
    const QRectF box = path.boundingRect();
    // Only x varies, so the shading forms vertical bands from left to right.
    QLinearGradient gradient(box.left(), 0, box.right(), 0);
    gradient.setColorAt(0, colour.darker(125));
    gradient.setColorAt(0.35, colour.lighter(135));
    gradient.setColorAt(0.6, colour);
    gradient.setColorAt(1, colour.darker(140));
    painter.setPen(QPen(outlineOf(colour), 0.7));
    painter.setBrush(gradient);
    painter.drawPath(path);
}

void flat(QPainter& painter, const QPainterPath& path, const QColor& colour)
{
    // No outline, for details laid over a part that already has one.
    painter.setPen(Qt::NoPen);
    painter.setBrush(colour);
    painter.drawPath(path);
}

void stroke(QPainter& painter, const QPainterPath& path, const QColor& colour, qreal width)
{
    // The brush is cleared so only the line is drawn, not the path's area.
    painter.setPen(QPen(colour, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(path);
}

void line(QPainter& painter, QPointF from, QPointF to, const QColor& colour, qreal width)
{
    painter.setPen(QPen(colour, width, Qt::SolidLine, Qt::RoundCap));
    painter.drawLine(from, to);
}

QPainterPath rounded(qreal x, qreal y, qreal w, qreal h, qreal radius)
{
    QPainterPath path;
    path.addRoundedRect(QRectF(x, y, w, h), radius, radius);
    return path;
}

QPainterPath ellipse(qreal x, qreal y, qreal w, qreal h)
{
    QPainterPath path;
    path.addEllipse(QRectF(x, y, w, h));
    return path;
}

// Closed explicitly so the outline returns to the first point.
QPainterPath polygon(std::initializer_list<QPointF> points)
{
    QPainterPath path;
    path.addPolygon(QPolygonF(QList<QPointF>(points)));
    path.closeSubpath();
    return path;
}

// A soft white reflection.
void sheen(QPainter& painter, const QPainterPath& path, int alpha = 70)
{
    // The default alpha of 70 out of 255 gives a faint highlight over the part below.
    flat(painter, path, QColor(255, 255, 255, alpha));
}

QColor shade(const QColor& colour, int alpha)
{
    // A darker tone of the fill at a chosen transparency, used for seams and creases.
    QColor result = outlineOf(colour);
    result.setAlpha(alpha);
    return result;
}

// A white label with a few lines of print, as packaging carries.
void printedLabel(QPainter& painter, const QRectF& box, const QColor& colour)
{
    flat(painter, rounded(box.x(), box.y(), box.width(), box.height(), 2), QColor(255, 255, 255, 235));
    // Print lines are inset 15% on each side, and the lower lines are shortened further. For the
    // bottle's label at (34, 54, 32, 26), left is 38.8, right is 61.2 and the first line sits at y
    // 62.32.
    const qreal left = box.left() + box.width() * 0.15;
    const qreal right = box.right() - box.width() * 0.15;
    line(painter, {left, box.top() + box.height() * 0.32}, {right, box.top() + box.height() * 0.32}, colour,
         2.4);
    line(painter, {left + 3, box.top() + box.height() * 0.6}, {right - 3, box.top() + box.height() * 0.6},
         QColor(150, 150, 150), 1);
    line(painter, {left + 6, box.top() + box.height() * 0.78}, {right - 6, box.top() + box.height() * 0.78},
         QColor(180, 180, 180), 1);
}

void tshirt(QPainter& painter, const QColor& colour)
{
    QPainterPath body;
    // Neck dip first, then the shoulders, sleeves and hem, ending back at the left shoulder.
    body.moveTo(37, 12);
    body.quadTo(50, 22, 63, 12);
    for (const QPointF point :
         {QPointF(80, 17), QPointF(96, 36), QPointF(84, 46), QPointF(77, 39), QPointF(78, 92),
          QPointF(22, 92), QPointF(23, 39), QPointF(16, 46), QPointF(4, 36), QPointF(20, 17)})
        body.lineTo(point);
    body.closeSubpath();
    solid(painter, body, colour);
    // The same dip, returning along a deeper curve, forms the crescent of the inner collar.
    QPainterPath collar;
    collar.moveTo(37, 12);
    collar.quadTo(50, 22, 63, 12);
    collar.quadTo(50, 27, 37, 12);
    flat(painter, collar, colour.darker(130));
    line(painter, {23, 39}, {26, 18}, shade(colour, 90), 0.6);
    line(painter, {77, 39}, {74, 18}, shade(colour, 90), 0.6);
    line(painter, {23, 87}, {77, 87}, shade(colour, 90), 0.6);
    sheen(painter, polygon({{30, 24}, {40, 24}, {34, 88}, {26, 88}}), 40);
}

void dress(QPainter& painter, const QColor& colour)
{
    QPainterPath body;
    body.moveTo(38, 8);
    body.lineTo(42, 8);
    body.quadTo(50, 19, 58, 8);
    body.lineTo(62, 8);
    body.quadTo(63, 26, 60, 40);
    body.cubicTo(70, 58, 80, 78, 86, 90);
    // Scalloped hem: x takes 86, 68, 50 and 32. Each curve dips towards y 96 and ends 18 to the
    // left, so the last one ends at (14, 90), where the left side begins.
    for (qreal x = 86; x > 14.5; x -= 18)
        body.quadTo(x - 9, 96, x - 18, 90);
    body.cubicTo(20, 78, 30, 58, 40, 40);
    body.quadTo(37, 26, 38, 8);
    solid(painter, body, colour);
    // The clip keeps the flowers inside the dress, and restore undoes it so later parts are not
    // clipped.
    painter.save();
    painter.setClipPath(body);
    for (const QPointF centre :
         {QPointF(35, 60), QPointF(55, 55), QPointF(66, 72), QPointF(42, 78), QPointF(26, 84),
          QPointF(74, 86), QPointF(52, 70), QPointF(58, 86), QPointF(46, 30)}) {
        for (int petal = 0; petal < 5; ++petal) {
            // Five petals 72 degrees apart on a circle of radius 2. Subtracting 1.6 centres each
            // 3.2-wide petal on its point.
            const qreal angle = petal * 2 * std::numbers::pi / 5;
            flat(painter,
                 ellipse(centre.x() + 2 * std::cos(angle) - 1.6, centre.y() + 2 * std::sin(angle) - 1.6, 3.2,
                         3.2),
                 QColor(255, 255, 255, 170));
        }
        flat(painter, ellipse(centre.x() - 1, centre.y() - 1, 2, 2), QColor(250, 210, 90));
    }
    painter.restore();
    // The waist band is drawn after restore, over the flowers.
    flat(painter, rounded(39.5, 37.5, 21, 4.5, 1.5), colour.darker(140));
    sheen(painter, polygon({{44, 12}, {48, 14}, {44, 38}, {41, 38}}), 50);
}

void hoodie(QPainter& painter, const QColor& colour)
{
    // The hood is painted first so the body covers its lower half, leaving only the top and the
    // darker opening showing.
    solid(painter, ellipse(31, 2, 38, 26), colour.darker(112));
    flat(painter, ellipse(39, 7, 22, 14), colour.darker(160));
    QPainterPath body;
    body.moveTo(36, 14);
    body.quadTo(50, 26, 64, 14);
    body.lineTo(80, 19);
    body.quadTo(90, 30, 94, 80);
    for (const QPointF point : {QPointF(82, 82), QPointF(77, 45), QPointF(77, 91), QPointF(23, 91),
                                QPointF(23, 45), QPointF(18, 82), QPointF(6, 80)})
        body.lineTo(point);
    body.quadTo(10, 30, 20, 19);
    body.closeSubpath();
    solid(painter, body, colour);
    // Bands for both cuffs and the hem.
    for (const QPainterPath& band :
         {polygon({{6, 76}, {18, 78}, {18, 82}, {6, 80}}), polygon({{82, 78}, {94, 76}, {94, 80}, {82, 82}}),
          rounded(23, 85, 54, 6, 1)})
        flat(painter, band, colour.darker(120));
    QPainterPath pocket = polygon({{34, 62}, {66, 62}, {71, 80}, {29, 80}});
    // Pen and brush are set directly, giving a translucent seam with a slightly darker fill.
    painter.setPen(QPen(shade(colour, 150), 0.6));
    painter.setBrush(colour.darker(108));
    painter.drawPath(pocket);
    for (const qreal x : {45.0, 55.0}) {
        // The drawstrings splay outward: the left one at 45 ends at 44 and the right one at 55
        // ends at 56. Each tip is offset to sit under its string's end.
        line(painter, {x, 22}, {x + (x < 50 ? -1 : 1), 40}, QColor(250, 250, 250), 1.1);
        flat(painter, ellipse(x + (x < 50 ? -2.2 : -0.2), 39.5, 2.4, 3), QColor(235, 235, 235));
    }
}

void trousers(QPainter& painter, const QColor& colour)
{
    // One polygon for both legs; the notch up to (50, 36) separates them.
    const QPainterPath legs = polygon({{28, 8}, {72, 8}, {78, 93}, {56, 93}, {50, 36}, {44, 93}, {22, 93}});
    solid(painter, legs, colour);
    flat(painter, rounded(28, 8, 44, 7, 1), colour.darker(118));
    for (const qreal x : {33.0, 49.0, 65.0})
        flat(painter, rounded(x, 7, 2.2, 9, 0.6), colour.darker(140));
    line(painter, {50, 15}, {50, 34}, shade(colour, 160), 0.6);
    // Two separate subpaths, one curved pocket opening at each hip.
    QPainterPath pockets;
    pockets.moveTo(30, 15);
    pockets.quadTo(36, 24, 41, 15);
    pockets.moveTo(70, 15);
    pockets.quadTo(64, 24, 59, 15);
    stroke(painter, pockets, shade(colour, 160), 0.7);
    // Dashed hem stitching on each leg, inset from the leg's edges at y 93.
    painter.setPen(QPen(QColor(230, 190, 110, 200), 0.5, Qt::DashLine));
    painter.drawLine(QPointF(24.5, 88), QPointF(43.5, 88));
    painter.drawLine(QPointF(56.5, 88), QPointF(75.5, 88));
    sheen(painter, polygon({{33, 18}, {38, 18}, {36, 88}, {30, 88}}), 35);
}

void sneaker(QPainter& painter, const QColor& colour)
{
    // The sole is painted first, in near-white, so the upper overlaps its top edge.
    const QPainterPath sole = rounded(5, 69, 91, 14, 6);
    metal(painter, sole, QColor(246, 246, 244));
    line(painter, {10, 77}, {91, 77}, QColor(200, 200, 200), 0.6);
    QPainterPath upper;
    upper.moveTo(9, 71);
    upper.cubicTo(6, 52, 10, 38, 22, 36);
    upper.lineTo(36, 41);
    upper.cubicTo(44, 44, 50, 35, 57, 37);
    upper.cubicTo(70, 45, 90, 52, 95, 64);
    upper.lineTo(95, 71);
    upper.closeSubpath();
    solid(painter, upper, colour);
    QPainterPath toe;
    toe.moveTo(78, 50);
    toe.cubicTo(88, 54, 95, 60, 95, 71);
    toe.lineTo(80, 71);
    toe.cubicTo(80, 62, 79, 56, 78, 50);
    flat(painter, toe, colour.lighter(118));
    flat(painter, polygon({{9, 48}, {19, 44}, {20, 70}, {9, 71}}), colour.darker(125));
    line(painter, {22, 36}, {36, 41}, colour.darker(150), 2);
    QPainterPath stripe;
    stripe.moveTo(28, 64);
    stripe.cubicTo(44, 62, 58, 56, 70, 47);
    stroke(painter, stripe, QColor(255, 255, 255, 220), 3);
    // Four laces, each one 5 further right and 2 lower. The first runs from (44, 41) to (50, 47.5)
    // and the last from (59, 47) to (65, 53.5).
    for (int i = 0; i < 4; ++i)
        line(painter, {44.0 + i * 5, 41.0 + i * 2}, {50.0 + i * 5, 47.5 + i * 2}, QColor(255, 255, 255), 1.5);
}

void handbag(QPainter& painter, const QColor& colour)
{
    QPainterPath handle;
    handle.moveTo(33, 41);
    handle.cubicTo(33, 8, 67, 8, 67, 41);
    // A wide dark stroke under a narrower light one makes an edged strap. It is painted before the
    // body so the body hides its ends.
    stroke(painter, handle, colour.darker(140), 4.2);
    stroke(painter, handle, colour.darker(110), 2.2);
    QPainterPath body;
    body.moveTo(16, 40);
    body.lineTo(84, 40);
    body.lineTo(90, 90);
    body.quadTo(90, 93, 87, 93);
    body.lineTo(13, 93);
    body.quadTo(10, 93, 10, 90);
    body.closeSubpath();
    solid(painter, body, colour);
    QPainterPath flap;
    flap.moveTo(16, 40);
    flap.lineTo(84, 40);
    flap.lineTo(82, 58);
    flap.quadTo(50, 67, 18, 58);
    flap.closeSubpath();
    solid(painter, flap, colour.darker(112));
    QPainterPath stitch;
    stitch.moveTo(20, 55);
    stitch.quadTo(50, 63, 80, 55);
    // Dashed stitching along the flap; the pen is set directly because stroke() only draws solid
    // lines.
    painter.setPen(QPen(QColor(255, 255, 255, 150), 0.5, Qt::DashLine));
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(stitch);
    metal(painter, rounded(45, 57, 10, 8, 1.5), kGold);
}

void lipstick(QPainter& painter, const QColor& colour)
{
    // Case, then collar, then the bullet with its slanted tip running from (40, 26) up to (60,
    // 13).
    metal(painter, rounded(35, 56, 30, 37, 2), kGold);
    metal(painter, rounded(38, 46, 24, 11, 1), kGold.darker(118));
    const QPainterPath bullet = polygon({{40, 47}, {40, 26}, {60, 13}, {60, 47}});
    metal(painter, bullet, colour);
    sheen(painter, polygon({{43, 45}, {43, 26}, {46, 24}, {46, 45}}), 80);
    line(painter, {35.5, 62}, {64.5, 62}, kGold.darker(140), 0.6);
}

void bottle(QPainter& painter, const QColor& colour)
{
    metal(painter, rounded(38, 9, 24, 18, 3), colour.darker(170));
    flat(painter, rounded(42, 25, 16, 12, 1), colour.darker(130));
    const QPainterPath body = rounded(29, 35, 42, 58, 8);
    metal(painter, body, colour);
    printedLabel(painter, QRectF(34, 54, 32, 26), colour.darker(130));
    sheen(painter, rounded(33, 40, 4, 48, 2), 80);
}

void jar(QPainter& painter, const QColor& colour)
{
    metal(painter, rounded(19, 44, 62, 49, 10), colour);
    metal(painter, rounded(16, 30, 68, 17, 4), colour.darker(140));
    // Lid ridges every 4 units, with x from 21 to 77, fifteen lines in all.
    for (qreal x = 21; x < 80; x += 4)
        line(painter, {x, 32}, {x, 45}, shade(colour, 70), 0.5);
    printedLabel(painter, QRectF(27, 57, 46, 25), colour.darker(130));
    sheen(painter, rounded(23, 50, 4, 38, 2), 70);
}

void babyBottle(QPainter& painter, const QColor& colour)
{
    QPainterPath nipple;
    nipple.moveTo(42, 24);
    nipple.cubicTo(42, 12, 46, 5, 50, 5);
    nipple.cubicTo(54, 5, 58, 12, 58, 24);
    nipple.closeSubpath();
    // The teat goes first, and the collar painted last covers its base.
    metal(painter, nipple, QColor(242, 212, 160));
    const QPainterPath body = rounded(35, 31, 30, 62, 9);
    metal(painter, body, QColor(246, 248, 252));
    painter.save();
    // Milk fills the body below y 60, clipped to the bottle's outline.
    painter.setClipPath(body);
    flat(painter, QPainterPath(rounded(30, 60, 40, 40, 0)), QColor(255, 250, 232));
    painter.restore();
    for (int i = 0; i < 5; ++i)
        line(painter, {38, 42.0 + i * 9}, {i % 2 ? 42.0 : 45.0, 42.0 + i * 9}, colour.darker(130), 0.8);
    // The product colour at alpha 150, for translucent print.
    flat(painter, ellipse(49, 66, 10, 10), QColor(colour.red(), colour.green(), colour.blue(), 150));
    metal(painter, rounded(33, 21, 34, 12, 3), colour);
    sheen(painter, rounded(58, 36, 3, 50, 1.5), 90);
}

void diaperPack(QPainter& painter, const QColor& colour)
{
    solid(painter, rounded(14, 16, 72, 78, 8), colour);
    flat(painter, rounded(38, 21, 24, 8, 4), colour.darker(150));
    for (const QPointF centre : {QPointF(22, 30), QPointF(76, 26), QPointF(70, 38), QPointF(26, 90)})
        flat(painter, ellipse(centre.x() - 3, centre.y() - 3, 6, 6), QColor(255, 255, 255, 110));
    flat(painter, rounded(22, 42, 56, 42, 6), QColor(255, 255, 255, 225));
    flat(painter, ellipse(28, 50, 24, 24), QColor(255, 222, 186));
    flat(painter, ellipse(34, 58, 2.6, 2.6), kInk);
    flat(painter, ellipse(43.4, 58, 2.6, 2.6), kInk);
    QPainterPath smile;
    smile.moveTo(35, 66);
    smile.quadTo(40, 71, 45, 66);
    stroke(painter, smile, kInk, 0.9);
    solid(painter, rounded(58, 62, 14, 14, 3), colour);
    painter.setPen(Qt::white);
    // A font size of 10 here is 10 grid units, a tenth of the box height after scaling.
    painter.setFont(font(10, QFont::Black));
    painter.drawText(QRectF(58, 62, 14, 14), Qt::AlignCenter, QStringLiteral("L"));
}

void snackBag(QPainter& painter, const QColor& colour)
{
    constexpr int teeth = 8;
    constexpr qreal tooth = 7;
    QPainterPath bag;
    bag.moveTo(22, 14);
    // The top edge is eight teeth, each 7 wide, running from x 22 to 78 with peaks at y 10. The
    // bottom teeth are 60/8 = 7.5 wide and run from x 80 back to 20.
    for (int i = 0; i < teeth; ++i) {
        bag.lineTo(22 + (i + 0.5) * tooth, 10);
        bag.lineTo(22 + (i + 1) * tooth, 14);
    }
    bag.quadTo(86, 52, 80, 90);
    for (int i = 0; i < teeth; ++i) {
        bag.lineTo(80 - (i + 0.5) * (60.0 / teeth), 94);
        bag.lineTo(80 - (i + 1) * (60.0 / teeth), 90);
    }
    bag.quadTo(14, 52, 22, 14);
    solid(painter, bag, colour);
    painter.save();
    // Darker crimped bands at the top and bottom, clipped to the bag's outline.
    painter.setClipPath(bag);
    flat(painter, QPainterPath(rounded(0, 0, 100, 20, 0)), colour.darker(125));
    flat(painter, QPainterPath(rounded(0, 84, 100, 16, 0)), colour.darker(125));
    painter.restore();
    flat(painter, ellipse(31, 38, 38, 32), QColor(255, 248, 232));
    const QList<QPair<QPointF, QColor>> nuts{
        {{40, 47}, QColor(160, 104, 60)},  {{52, 44}, QColor(204, 156, 92)}, {{60, 52}, QColor(120, 76, 44)},
        {{45, 58}, QColor(214, 170, 104)}, {{56, 62}, QColor(170, 112, 64)}, {{37, 56}, QColor(140, 90, 52)}};
    for (const auto& [centre, nut] : nuts) {
        painter.save();
        painter.translate(centre);
        // Each nut is turned by seven times its x, so the one at x 40 turns 280 degrees and
        // neighbours point different ways. save and restore keep each nut's transform separate.
        painter.rotate(centre.x() * 7);
        metal(painter, ellipse(-5, -3.2, 10, 6.4), nut);
        painter.restore();
    }
    sheen(painter, polygon({{26, 22}, {31, 22}, {29, 84}, {25, 84}}), 60);
}

QColor ribbonFor(const QColor& colour)
{
    // Red for light colours or for hues 30 to 59, gold otherwise. hue() is -1 for greys, and -1/30
    // is 0, so greys depend on lightness alone. Example: (242, 208, 74) has lightness 158 but a
    // hue of about 48, so hue/30 is 1 and the ribbon is red.
    return colour.lightness() > 170 || colour.hue() / 30 == 1 ? QColor(196, 38, 60) : QColor(236, 196, 96);
}

void giftBox(QPainter& painter, const QColor& colour)
{
    const QColor ribbon = ribbonFor(colour);
    solid(painter, rounded(18, 42, 64, 51, 1), colour);
    solid(painter, rounded(13, 31, 74, 14, 2), colour.darker(110));
    metal(painter, rounded(45, 31, 10, 62, 0), ribbon);
    // The bow: two loops tied on the lid.
    for (const qreal angle : {-24.0, 24.0}) {
        // Each loop is rotated 24 degrees about (50, 30). Before rotation, x places the left loop
        // on -25 to -1 and the right loop on 1 to 25.
        painter.save();
        painter.translate(50, 30);
        painter.rotate(angle);
        const qreal x = angle < 0 ? -25 : 1;
        // An ellipse minus a smaller one inside it leaves a ring.
        metal(painter, ellipse(x, -8, 24, 14).subtracted(ellipse(x + 6, -4, 12, 6)), ribbon);
        painter.restore();
    }
    // The knot, drawn last, covers the loops' inner ends.
    metal(painter, ellipse(45, 25, 10, 10), ribbon.darker(110));
    sheen(painter, rounded(21, 46, 4, 44, 1), 45);
}

void phone(QPainter& painter, const QColor& colour)
{
    // A dark frame; the product colour shows only in the screen's wallpaper.
    metal(painter, rounded(27, 4, 46, 91, 8), QColor(60, 60, 66));
    QPainterPath screen = rounded(30, 9, 40, 81, 5.5);
    QLinearGradient wallpaper(30, 9, 70, 90);
    wallpaper.setColorAt(0, colour.lighter(150));
    wallpaper.setColorAt(0.5, colour);
    wallpaper.setColorAt(1, colour.darker(160));
    painter.setPen(Qt::NoPen);
    painter.setBrush(wallpaper);
    painter.drawPath(screen);
    flat(painter, rounded(44, 11.5, 12, 3.6, 1.8), QColor(20, 20, 22));
    flat(painter, rounded(38, 22, 24, 6, 1.5), QColor(255, 255, 255, 220));
    flat(painter, rounded(42, 30, 16, 2, 1), QColor(255, 255, 255, 160));
    // A 3 by 4 icon grid with columns at 33.5, 42.3, 51.1 and 59.9, so the last column ends at
    // 65.9, inside the screen's right edge at 70.
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 4; ++column)
            flat(painter, rounded(33.5 + column * 8.8, 52 + row * 9.5, 6, 6, 1.6),
                 QColor(255, 255, 255, 150));
    }
    // A side button at x 73, the frame's right edge.
    flat(painter, rounded(73, 24, 1.5, 10, 0.7), QColor(40, 40, 44));
    sheen(painter, polygon({{30, 9}, {48, 9}, {30, 48}}), 35);
}

void powerBank(QPainter& painter, const QColor& colour)
{
    solid(painter, rounded(24, 12, 52, 82, 10), colour);
    for (const qreal x : {34.0, 54.0})
        flat(painter, rounded(x, 14.5, 12, 3.2, 1), QColor(30, 30, 34));
    QPainterPath bolt = polygon({{54, 34}, {40, 57}, {49, 57}, {45, 76}, {61, 50}, {52, 50}, {57, 34}});
    flat(painter, bolt, QColor(255, 255, 255, 200));
    // Four dots: the first three are filled green and the last stays faint white.
    for (int i = 0; i < 4; ++i)
        flat(painter, ellipse(40 + i * 6, 84, 3, 3),
             i < 3 ? QColor(120, 240, 160) : QColor(255, 255, 255, 120));
    sheen(painter, rounded(28, 18, 4, 66, 2), 60);
}

void headphones(QPainter& painter, const QColor& colour)
{
    QPainterPath band;
    band.moveTo(20, 60);
    band.cubicTo(18, 12, 82, 12, 80, 60);
    // A wide dark stroke under a lighter one, as for the handbag strap. The cups drawn afterwards
    // cover its ends.
    stroke(painter, band, colour.darker(135), 7);
    stroke(painter, band, colour.darker(105), 3.5);
    for (const qreal x : {10.0, 70.0}) {
        solid(painter, rounded(x, 50, 20, 36, 9), colour);
        flat(painter, ellipse(x + 5, 60, 10, 16), colour.lighter(125));
        sheen(painter, rounded(x + 3, 54, 3, 26, 1.5), 70);
    }
    // Pads on the inner side of each cup.
    flat(painter, rounded(28, 54, 6, 28, 3), QColor(58, 58, 62));
    flat(painter, rounded(66, 54, 6, 28, 3), QColor(58, 58, 62));
}

void watch(QPainter& painter, const QColor& colour)
{
    solid(painter, polygon({{38, 4}, {62, 4}, {64, 30}, {36, 30}}), colour);
    solid(painter, polygon({{36, 70}, {64, 70}, {62, 96}, {38, 96}}), colour);
    for (int i = 0; i < 3; ++i)
        flat(painter, ellipse(48.6, 78 + i * 5.5, 2.8, 2.8), colour.darker(150));
    // The straps come first, so the case covers their inner ends.
    metal(painter, rounded(29, 26, 42, 48, 11), QColor(70, 70, 76));
    flat(painter, rounded(33, 30, 34, 40, 8), QColor(12, 12, 14));
    painter.setPen(QPen(colour.lighter(130), 2.6, Qt::SolidLine, Qt::RoundCap));
    painter.setBrush(Qt::NoBrush);
    // Angles are in sixteenths of a degree. The arc starts at the top, and a negative span runs
    // clockwise: 270 degrees for the outer ring and 200 for the inner.
    painter.drawArc(QRectF(39, 34, 22, 22), 90 * 16, -270 * 16);
    painter.setPen(QPen(QColor(120, 230, 140), 2.6, Qt::SolidLine, Qt::RoundCap));
    painter.drawArc(QRectF(44, 39, 12, 12), 90 * 16, -200 * 16);
    painter.setFont(font(7, QFont::Bold));
    painter.setPen(Qt::white);
    painter.drawText(QRectF(33, 58, 34, 10), Qt::AlignCenter, QStringLiteral("10:09"));
    flat(painter, rounded(71, 40, 3, 9, 1), QColor(150, 150, 156));
}

void mug(QPainter& painter, const QColor& colour)
{
    // A ring made by subtraction, painted before the body so the body hides its left half.
    const QPainterPath handle = ellipse(59, 40, 28, 34).subtracted(ellipse(65, 47, 16, 20));
    solid(painter, handle, colour.darker(110));
    QPainterPath body;
    body.moveTo(18, 32);
    body.lineTo(72, 32);
    body.lineTo(70, 86);
    body.quadTo(69, 93, 62, 93);
    body.lineTo(28, 93);
    body.quadTo(21, 93, 20, 86);
    body.closeSubpath();
    solid(painter, body, colour);
    solid(painter, ellipse(18, 28, 54, 8), colour.lighter(118));
    // A dark brown fill inside the lighter rim.
    flat(painter, ellipse(21, 29.5, 48, 5), QColor(110, 68, 40));
    QPainterPath heart;
    heart.moveTo(45, 72);
    heart.cubicTo(33, 63, 37, 52, 45, 57);
    heart.cubicTo(53, 52, 57, 63, 45, 72);
    flat(painter, heart, QColor(255, 255, 255, 190));
    for (const qreal x : {34.0, 45.0, 56.0}) {
        QPainterPath steam;
        steam.moveTo(x, 24);
        steam.cubicTo(x - 4, 18, x + 4, 13, x, 5);
        stroke(painter, steam, QColor(160, 160, 160, 120), 1.6);
    }
    sheen(painter, rounded(24, 38, 4, 46, 2), 60);
}

void pillow(QPainter& painter, const QColor& colour)
{
    QPainterPath cushion;
    cushion.moveTo(12, 30);
    cushion.quadTo(50, 21, 88, 30);
    cushion.quadTo(97, 57, 88, 84);
    cushion.quadTo(50, 92, 12, 84);
    cushion.quadTo(3, 57, 12, 30);
    solid(painter, cushion, colour);
    painter.save();
    painter.setClipPath(cushion);
    // Diagonal stripes with x from -40 to 90 in steps of 10, each rising 75 over 50 units to the
    // right. They are clipped to the cushion, so only the inside shows.
    for (qreal x = -40; x < 100; x += 10)
        line(painter, {x, 95}, {x + 50, 20}, QColor(255, 255, 255, 36), 2.4);
    painter.restore();
    QPainterPath creases;
    // Four creases from the centre (50, 57) towards the corners. Each is bent by a control point 3
    // right of and 3 above the midpoint: for (20, 36) that point is (38, 43.5).
    for (const QPointF end : {QPointF(20, 36), QPointF(80, 36), QPointF(80, 78), QPointF(20, 78)}) {
        creases.moveTo(50, 57);
        creases.quadTo((50 + end.x()) / 2 + 3, (57 + end.y()) / 2 - 3, end.x(), end.y());
    }
    stroke(painter, creases, shade(colour, 70), 0.8);
    // A lighter outline drawn over the darker one from solid().
    stroke(painter, cushion, colour.lighter(125), 1.2);
    metal(painter, ellipse(47, 54, 6, 6), colour.darker(120));
}

void lamp(QPainter& painter, const QColor& colour)
{
    const QPainterPath cone = polygon({{46, 40}, {76, 44}, {90, 88}, {26, 88}});
    // A vertical gradient from alpha 150 at the shade down to 0 at the base, so the cone fades
    // downward. It is painted first so the lamp sits in front of it.
    QLinearGradient glow(60, 40, 60, 90);
    glow.setColorAt(0, QColor(255, 236, 150, 150));
    glow.setColorAt(1, QColor(255, 236, 150, 0));
    painter.setPen(Qt::NoPen);
    painter.setBrush(glow);
    painter.drawPath(cone);
    solid(painter, ellipse(24, 84, 44, 10), colour);
    // Two arm segments that meet at the joint (36, 56).
    line(painter, {46, 88}, {36, 56}, colour.darker(135), 3.6);
    line(painter, {36, 56}, {58, 26}, colour.darker(135), 3.6);
    solid(painter, ellipse(32.5, 52.5, 7, 7), colour.darker(110));
    // A shade opening downwards, lit from inside.
    solid(painter, polygon({{53, 16}, {65, 17}, {77, 42}, {45, 40}}), colour);
    painter.save();
    // The lit opening is rotated 4 degrees about (61, 41) to follow the shade's slanted lower
    // edge.
    painter.translate(61, 41);
    painter.rotate(4);
    flat(painter, ellipse(-16, -3.5, 32, 7), QColor(255, 244, 196));
    flat(painter, ellipse(-5, -2.5, 10, 5), QColor(255, 255, 240));
    painter.restore();
}

void drawShape(QPainter& painter, ProductShape shape, const QColor& colour)
{
    // There is no default, so a value not listed here draws nothing.
    switch (shape) {
    case ProductShape::Tshirt:
        return tshirt(painter, colour);
    case ProductShape::Dress:
        return dress(painter, colour);
    case ProductShape::Hoodie:
        return hoodie(painter, colour);
    case ProductShape::Trousers:
        return trousers(painter, colour);
    case ProductShape::Sneaker:
        return sneaker(painter, colour);
    case ProductShape::Handbag:
        return handbag(painter, colour);
    case ProductShape::Lipstick:
        return lipstick(painter, colour);
    case ProductShape::Bottle:
        return bottle(painter, colour);
    case ProductShape::Jar:
        return jar(painter, colour);
    case ProductShape::BabyBottle:
        return babyBottle(painter, colour);
    case ProductShape::DiaperPack:
        return diaperPack(painter, colour);
    case ProductShape::SnackBag:
        return snackBag(painter, colour);
    case ProductShape::GiftBox:
        return giftBox(painter, colour);
    case ProductShape::Phone:
        return phone(painter, colour);
    case ProductShape::PowerBank:
        return powerBank(painter, colour);
    case ProductShape::Headphones:
        return headphones(painter, colour);
    case ProductShape::Watch:
        return watch(painter, colour);
    case ProductShape::Mug:
        return mug(painter, colour);
    case ProductShape::Pillow:
        return pillow(painter, colour);
    case ProductShape::Lamp:
        return lamp(painter, colour);
    }
}
} // namespace

QFont font(int pixelSize, QFont::Weight weight)
{
    // A fixed CJK family; if it is not installed, Qt's font matching picks a substitute.
    QFont result(QStringLiteral("Noto Sans CJK SC"));
    // The pixel size is in the painter's current units, so inside draw() it scales with the box.
    result.setPixelSize(pixelSize);
    result.setWeight(weight);
    return result;
}

void draw(QPainter& painter, ProductShape shape, const QRectF& box, const QColor& colour)
{
    painter.save();
    // Set after save, so restore returns antialiasing to the caller's setting.
    painter.setRenderHint(QPainter::Antialiasing);
    painter.translate(box.topLeft());
    // The scaling is not uniform: a 300 by 200 box gives factors of 3 and 2, stretching shapes,
    // widths and text to fit.
    painter.scale(box.width() / 100, box.height() / 100);
    drawShape(painter, shape, colour);
    // Restores the transform, hint, pen, brush and font, all of which the shape functions leave
    // changed.
    painter.restore();
}

} // namespace ProductDrawing
