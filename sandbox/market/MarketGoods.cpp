/*
 * Finds catalogue goods by trimmed item id through an index built once on the first call, which
 * holds pointers into the shared catalogue's goods.
 */
#include "sandbox/market/MarketGoods.h"

#include "sandbox/goods/GoodsCatalogue.h"

#include <QHash>

namespace MarketGoods {

const SampleGood* byItemId(const QString& itemId)
{
    static const QHash<QString, const SampleGood*> index = [] {
        QHash<QString, const SampleGood*> all;
        for (const SampleGood& good : GoodsCatalogue::shared().goods())
            all.insert(good.kelmId, &good);
        return all;
    }();
    return index.value(itemId.trimmed());
}

} // namespace MarketGoods
