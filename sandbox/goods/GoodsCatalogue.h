#pragma once

#include "sandbox/goods/GoodsQuery.h"
#include "sandbox/goods/SampleGood.h"

#include <QList>

// The sample goods catalogue: 245 goods, 35 in each of the seven categories of the find-goods
// block, made by a fixed recipe so that every run lists the same goods. Route files ask it for goods
// and turn them into records with GoodsRecords.
class GoodsCatalogue
{
public:
    static constexpr int kPageSize = 10;

    // The catalogue the routes answer from, made on first use.
    static const GoodsCatalogue& shared();
    // A new catalogue by the recipe; equal to shared().
    static GoodsCatalogue build();

    // Every good, in id order.
    const QList<SampleGood>& goods() const { return goods_; }
    // The good of a service goods id ("10001"), or nullptr.
    const SampleGood* byId(const QString& id) const;
    const SampleGood* byId(int id) const;
    QList<const SampleGood*> find(const GoodsQuery& query) const;

    // Page p (from 1; lower counts as 1) of a list: pageSize goods, the last page shorter, then none.
    static QList<const SampleGood*> page(const QList<const SampleGood*>& goods, int p,
                                         int pageSize = kPageSize);
    // How many of the goods started within the last day.
    static int newCount(const QList<const SampleGood*>& goods, qint64 now);

private:
    explicit GoodsCatalogue(QList<SampleGood> goods) : goods_(std::move(goods)) {}

    QList<SampleGood> goods_;
};
