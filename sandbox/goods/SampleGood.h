#pragma once

#include "sandbox/goods/ProductShape.h"

#include <QColor>
#include <QString>

// One good of the sample catalogue. Times are kept relative to the current whole hour, so that the
// catalogue is the same on every run while its goods still start "now", "today" or "tomorrow".
struct SampleGood
{
    int id = 0;
    QString cid;
    QString categoryName;
    // "1" Taobao, "2" Tmall, "3" JD.
    QString shopId;
    QString shopName;
    int shopNumber = 0;
    // The marketplace's item id (a JD good's sku).
    QString kelmId;
    QString title;
    // The short product name printed on the pictures.
    QString label;
    QString colourName;
    QColor colour;
    ProductShape shape = ProductShape::Tshirt;
    QString area;
    int costPriceCents = 0;
    int priceCents = 0;
    // As the service writes it: "10.00", or "0.00" or the empty text for a good without a coupon.
    QString couponPrice;
    int couponCents = 0;
    QString couponSpan;
    int couponTotal = 0;
    int couponPercentTaken = 0;
    // The user's rebate in tenths of a per cent of the price paid after the coupon.
    int rebateRateTenths = 0;
    int sales = 0;
    // Seconds from the current whole hour to the start; positive for goods that start later.
    qint64 startOffset = 0;
    qint64 lifetime = 0;
    int detailPictures = 3;

    bool operator==(const SampleGood&) const = default;

    // "12.90" from 1290.
    static QString money(int cents);

    QString idText() const { return QString::number(id); }
    bool hasCoupon() const { return couponCents > 0; }
    bool isJd() const { return shopId == QLatin1String("3"); }
    bool isTmall() const { return shopId == QLatin1String("2"); }
    // "淘宝", "天猫" or "京东", as the service's "shop_type" names the marketplace.
    QString marketName() const;
    int payCents() const { return priceCents - couponCents; }
    int rebateCents() const { return payCents() * rebateRateTenths / 1000; }
    // Epoch seconds, for the moment now (epoch seconds).
    qint64 startTime(qint64 now) const;
    qint64 endTime(qint64 now) const { return startTime(now) + lifetime; }
    bool startsLater(qint64 now) const { return startTime(now) > now; }
    // Started within the last 24 hours: the goods that lists count as new today.
    bool isNew(qint64 now) const;
};
