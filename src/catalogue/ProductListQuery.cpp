/*
 * Turns the product list's query into the unsigned fields of one page. It also holds the two pure
 * helpers that the controller calls on a sort tap and on confirming a price range.
 */
#include "catalogue/ProductListQuery.h"

QVariantMap ProductListQuery::fields(int page, const QString& token) const
{
    return {{QStringLiteral("sort"), sort},
            {QStringLiteral("page_no"), page},
            {QStringLiteral("start_price"), price1},
            {QStringLiteral("end_price"), price2 != 0 ? QString::number(price2) : QString()},
            {QStringLiteral("keyword"), QString(categoryID + QLatin1Char(' ') + searchTitle)},
            {QStringLiteral("token"), token},
            {QStringLiteral("mall_item"), is_tm == 1 ? QStringLiteral("true") : QStringLiteral("false")},
            {QStringLiteral("page_size"), int(kPageSize)}};
}

int ProductListQuery::sortAfterTap(int tag, int current)
{
    switch (tag) {
    case Popularity:
        // Starting from 1, tapping 人气 gives 6, the next tap 7, then 6 again. Any other current
        // value restarts at 6.
        return current == 6 ? 7 : 6;
    case Rebate:
        return current == 4 ? 5 : 4;
    default:
        // 综合, and any tag other than 人气 or 返利, gives 1.
        return 1;
    }
}

int ProductListQuery::wholeYuan(const QString& text)
{
    qsizetype start = 0;
    while (start < text.size() && text.at(start).isSpace())
        ++start;
    qsizetype end = start;
    while (end < text.size() && text.at(end).isDigit())
        ++end;
    // " 25.5" gives 25. "abc" gives empty text, which toInt turns into 0; so does a digit run too
    // long for an int.
    return text.mid(start, end - start).toInt();
}
