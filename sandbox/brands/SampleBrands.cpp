/*
 * Holds a fixed table of sixteen brand sales and turns it into the rows and drawn pictures of the
 * brand-sale pages. Each sale window is stored as offsets from the current whole hour, so
 * startTime and endTime move with the clock. withSort files each brand as running or coming at the
 * given time. Pictures are registered under names built from dp_id, and record points at the same
 * names.
 */
#include "sandbox/brands/SampleBrands.h"

#include "sandbox/core/SandboxContext.h"
#include "sandbox/images/ImageLibrary.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

namespace SampleBrands {

namespace {
constexpr qint64 kHour = 3600;
constexpr qint64 kDay = 24 * kHour;

SampleBrand brand(int index, const char* name, const char* glyph, const char* zhe, const char* rate,
                  QColor from, QColor to, qint64 start, qint64 end)
{
    // Each text argument is read as UTF-8, in the struct's field order.
    return {index,
            QString::fromUtf8(name),
            QString::fromUtf8(glyph),
            QString::fromUtf8(zhe),
            QString::fromUtf8(rate),
            from,
            to,
            start,
            end};
}

// Twelve sales running now (ending within hours or days) and four to come.
const QList<SampleBrand>& all()
{
    // Indices 0 to 15 match the goods split by id modulo 16 in BrandRoutes. Running sales start at
    // least 3 hours before the whole hour and end at least 2 hours after it, and coming sales
    // start at least 3 hours after it. So at any moment within the hour, the same twelve brands
    // run and the same four are still to come.
    static const QList<SampleBrand> brands{
        brand(0, "暖冬家纺", "暖", "3.5", "35", QColor(244, 62, 121), QColor(255, 140, 80), -30 * kHour,
              5 * kHour),
        brand(1, "森林小屋", "森", "4.2", "28", QColor(46, 160, 90), QColor(150, 210, 90), -10 * kHour,
              kDay + 3 * kHour),
        brand(2, "轻氧运动", "氧", "3.9", "32", QColor(0, 150, 199), QColor(0, 198, 255), -2 * kDay,
              2 * kDay),
        brand(3, "悦享厨房", "厨", "5.0", "20", QColor(255, 94, 98), QColor(255, 183, 77), -5 * kHour,
              20 * kHour),
        brand(4, "萌趣童装", "萌", "2.9", "40", QColor(255, 120, 160), QColor(255, 190, 210), -kDay,
              3 * kDay),
        brand(5, "简约男装", "简", "4.5", "25", QColor(60, 70, 90), QColor(120, 130, 160), -3 * kHour,
              2 * kHour),
        brand(6, "花漾美妆", "花", "3.0", "45", QColor(142, 45, 226), QColor(236, 64, 122), -8 * kHour,
              4 * kDay),
        brand(7, "鲜果时光", "鲜", "6.8", "15", QColor(255, 160, 0), QColor(255, 210, 60), -20 * kHour,
              9 * kHour),
        brand(8, "静享茶舍", "茶", "5.5", "18", QColor(120, 150, 60), QColor(200, 210, 120), -kDay, kDay),
        brand(9, "智能数码", "智", "7.9", "12", QColor(30, 90, 200), QColor(90, 160, 255), -4 * kHour,
              2 * kDay + 6 * kHour),
        brand(10, "优雅女鞋", "鞋", "3.8", "30", QColor(200, 60, 90), QColor(240, 130, 150), -6 * kHour,
              30 * kHour),
        brand(11, "宠物乐园", "宠", "4.8", "22", QColor(230, 120, 40), QColor(250, 190, 110), -12 * kHour,
              12 * kHour),
        brand(12, "北欧家居", "居", "4.0", "26", QColor(90, 110, 130), QColor(170, 190, 210), 3 * kHour,
              3 * kDay),
        brand(13, "国潮服饰", "潮", "3.6", "33", QColor(200, 30, 40), QColor(255, 110, 70), 20 * kHour,
              4 * kDay),
        brand(14, "有机粮油", "粮", "6.0", "16", QColor(160, 120, 40), QColor(220, 190, 100),
              kDay + 10 * kHour, 5 * kDay),
        brand(15, "户外装备", "野", "4.4", "24", QColor(40, 110, 80), QColor(110, 170, 120),
              2 * kDay + 8 * kHour, 6 * kDay),
    };
    return brands;
}

QString bannerName(const SampleBrand& brand)
{
    // The names are keyed by dp_id, so no two brands share a picture name.
    return QStringLiteral("brand-banner-%1").arg(brand.dpId());
}

QString logoName(const SampleBrand& brand)
{
    return QStringLiteral("brand-logo-%1").arg(brand.dpId());
}

QFont font(int pixelSize, QFont::Weight weight)
{
    QFont font(QStringLiteral("Noto Sans CJK SC"));
    font.setPixelSize(pixelSize);
    font.setWeight(weight);
    return font;
}

// 750 by 300 pixels: the list's banner and the goods page's header at twice the density.
QImage drawBanner(const SampleBrand& brand)
{
    // The gradient fill below covers every pixel, so the uninitialised image needs no clearing.
    QImage image(750, 300, QImage::Format_ARGB32_Premultiplied);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    QLinearGradient backdrop(0, 0, image.width(), image.height());
    backdrop.setColorAt(0, brand.from);
    backdrop.setColorAt(1, brand.to);
    painter.fillRect(image.rect(), backdrop);
    // Two faint white discs lighten the backdrop at its top right and bottom left.
    for (const auto& [centre, radius] :
         {std::pair{QPointF(650, 60), 140.0}, std::pair{QPointF(80, 280), 90.0}}) {
        QPainterPath bubble;
        bubble.addEllipse(centre, radius, radius);
        painter.fillPath(bubble, QColor(255, 255, 255, 36));
    }
    painter.setPen(Qt::white);
    painter.setFont(font(60, QFont::Bold));
    painter.drawText(QRectF(50, 110, 460, 90), Qt::AlignLeft | Qt::AlignVCenter, brand.name);
    painter.setFont(font(32, QFont::Normal));
    painter.drawText(QRectF(52, 205, 560, 50), Qt::AlignLeft | Qt::AlignVCenter,
                     QStringLiteral("全场%1折起 · 最高返%2%").arg(brand.zhe, brand.returnbili));
    painter.setFont(font(150, QFont::Bold));
    painter.setPen(QColor(255, 255, 255, 90));
    // The glyph is painted last, large and faint, across the right of the banner.
    painter.drawText(QRectF(500, 40, 220, 220), Qt::AlignCenter, brand.glyph);
    return image;
}

// 120 by 120 pixels: the glyph in the brand's colour on white inside a thin frame.
QImage drawLogo(const SampleBrand& brand)
{
    QImage image(120, 120, QImage::Format_ARGB32_Premultiplied);
    // Nothing else covers the whole logo, so it is filled white before any drawing.
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.setPen(QPen(brand.from, 4));
    painter.drawRoundedRect(QRectF(6, 6, 108, 108), 18, 18);
    painter.setFont(font(64, QFont::Bold));
    // The pen set for the frame still holds, so the glyph is drawn in the brand's first colour
    // too.
    painter.drawText(image.rect(), Qt::AlignCenter, brand.glyph);
    return image;
}
} // namespace

QList<SampleBrand> withSort(int sort, qint64 now)
{
    QList<SampleBrand> brands;
    for (const SampleBrand& brand : all()) {
        // A brand counts as running from its start up to, but not including, its end.
        const bool running = brand.startTime(now) <= now && brand.endTime(now) > now;
        const bool coming = brand.startTime(now) > now;
        // Sorts 1 and 2 never overlap, because a coming brand has not started yet.
        if ((sort == 1 && running) || (sort == 2 && coming))
            brands.append(brand);
    }
    return brands;
}

QJsonObject record(const SampleBrand& brand, const SandboxContext& context)
{
    // Indices divisible by three (0, 3, 6, 9, 12, 15) are marked hot. cid cycles through 1 to 7,
    // so brand 8 gets "2".
    return {
        {QStringLiteral("returnbili"), brand.returnbili},
        {QStringLiteral("zhe"), brand.zhe},
        {QStringLiteral("hot"), brand.index % 3 == 0 ? QStringLiteral("1") : QStringLiteral("0")},
        {QStringLiteral("type"), QStringLiteral("1")},
        {QStringLiteral("cid"), QString::number(brand.index % 7 + 1)},
        {QStringLiteral("logo"), context.imageUrl(logoName(brand))},
        {QStringLiteral("abc"), brand.glyph},
        {QStringLiteral("banner"), context.imageUrl(bannerName(brand))},
        {QStringLiteral("dp_id"), brand.dpId()},
        {QStringLiteral("shop_type"), brand.index % 2 == 0 ? QStringLiteral("天猫") : QStringLiteral("淘宝")},
        {QStringLiteral("info"), QStringLiteral("%1品牌特卖，全场%2折起").arg(brand.name, brand.zhe)},
        {QStringLiteral("name"), brand.name}};
}

void addPictures(ImageLibrary& images)
{
    for (const SampleBrand& brand : all()) {
        // Each drawer captures its own copy of the brand.
        images.add(bannerName(brand), [brand] { return drawBanner(brand); });
        images.add(logoName(brand), [brand] { return drawLogo(brand); });
    }
}

} // namespace SampleBrands

qint64 SampleBrand::startTime(qint64 now) const
{
    // At now = 37800 the whole hour is 36000, so brand 5's start offset of -10800 gives a start
    // time of 25200.
    return now - now % 3600 + startOffset;
}

qint64 SampleBrand::endTime(qint64 now) const
{
    return now - now % 3600 + endOffset;
}
