#pragma once

#include <QString>
#include <QVariantMap>

// What the product list asks the Taobao search for: the keyword with its category word, the sort
// code, the price range and the Tmall-only choice, a page at a time.
struct ProductListQuery
{
    static inline const QString kRequest = QStringLiteral("act=atbapi&ctrl=getgoods");
    // The rows asked for per page; the footer still turns on from 10 rows, as on every list.
    static constexpr int kPageSize = 20;
    static constexpr int kFooterThreshold = 10;

    enum SortTag { Overall = 0, Popularity = 1, Rebate = 2 };

    QString searchTitle;
    // Put before the keyword; empty for none.
    QString categoryID;
    int sort = 1;
    // Whole yuan; 0 means no bound.
    int price1 = 0;
    int price2 = 0;
    int is_tm = 0;

    // The unsigned fields of a page: no upper bound goes as the empty text, and the keyword keeps its
    // leading space when there is no category word.
    QVariantMap fields(int page, const QString& token) const;

    // 综合 is 1; 人气 alternates 6 and 7, 返利 4 and 5, each starting afresh after another sort.
    static int sortAfterTap(int tag, int current);
    // The leading digits of a price field, after any leading spaces; 0 when there are none.
    static int wholeYuan(const QString& text);
};
