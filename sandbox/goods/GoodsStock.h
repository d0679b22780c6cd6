#pragma once

#include "sandbox/goods/ProductShape.h"

#include <QColor>
#include <QList>
#include <QString>
#include <QStringList>

// What the sample catalogue makes the goods of one category from.
struct CategoryStock
{
    // One kind of product the category sells, with its list price range.
    struct Product
    {
        ProductShape shape;
        QString name;
        QString label;
        int minYuan;
        int maxYuan;
    };

    struct Colour
    {
        QString name;
        QColor colour;
    };

    QString cid;
    QList<Product> templates;
    QStringList prefixes;
    QStringList suffixes;
    QStringList shopNames;
    // Ends a Taobao shop's name.
    QString storeWord;
    QStringList areas;
    // The colours its goods come in; the colour picture shows three of them.
    QList<Colour> colours;
    // The caption of the close-up picture.
    QString detailCaption;
    int jdPercent;
    // The user's rebate rate, in tenths of a per cent.
    int minRate;
    int maxRate;
};

namespace GoodsStock {

// One stock per category of the find-goods block, ids "1" to "7".
const QList<CategoryStock>& all();
// The stock of the category; the first for an unknown id.
const CategoryStock& of(const QString& cid);

} // namespace GoodsStock
