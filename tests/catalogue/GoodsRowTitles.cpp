/*
 * Reads the title of each GoodsRowCell in a visible table, top down. It first grows the table to
 * its content height so every row gets a cell, then restores its size.
 */
#include "GoodsRowTitles.h"

#include "catalogue/GoodsRowCell.h"
#include "platform/ui/TableView.h"

#include <QLabel>

QStringList goodsRowTitles(TableView* table)
{
    QStringList titles;
    if (!table || !table->isVisible())
        return titles;
    const QSize size = table->size();
    table->resize(size.width(), std::max(size.height(), table->contentSize().height()));
    for (int row = 0; row < table->numberOfRowsInSection(); ++row) {
        if (const auto* cell = qobject_cast<GoodsRowCell*>(table->cellForRowAtIndexPath(row)))
            titles.append(cell->title()->text());
    }
    table->resize(size);
    return titles;
}
