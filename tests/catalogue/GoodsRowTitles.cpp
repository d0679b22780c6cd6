#include "GoodsRowTitles.h"

#include "catalogue/GoodsRowCell.h"
#include "platform/ui/TableView.h"

#include <QLabel>

QStringList goodsRowTitles(TableView* table)
{
    QStringList titles;
    if (!table || !table->isVisible())
        return titles;
    const QPoint offset = table->contentOffset();
    for (int row = 0; row < table->numberOfRowsInSection(); ++row) {
        table->scrollToRowAtIndexPath(row);
        if (const auto* cell = qobject_cast<GoodsRowCell*>(table->cellForRowAtIndexPath(row)))
            titles.append(cell->title()->text());
    }
    table->setContentOffset(offset);
    return titles;
}
