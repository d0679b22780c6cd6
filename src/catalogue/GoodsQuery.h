#pragma once

#include <QString>
#include <QVariantMap>

// What a goods grid asks the service for besides its category and page: the keyword, the price
// range and the sort that the goods filter chooses.
struct GoodsQuery
{
    QString keyword;
    int price1 = 0;
    int price2 = 0;
    int sort = 1;

    // From the filter's notification: prices arrive as typed texts and count by their whole-yuan
    // part, read as the product list reads its own price fields (an empty field counts as 0).
    static GoodsQuery fromSift(const QVariantMap& userInfo);
    bool operator==(const GoodsQuery&) const = default;
};
