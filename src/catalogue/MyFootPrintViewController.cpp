/*
 * The foot-print list keeps MyFootModel rows and plugs them into the shared goods list: it maps
 * each page into `dataArray_`, makes and fills MyFootPrintCell rows, and turns a row into the item
 * the open rule uses.
 */
#include "catalogue/MyFootPrintViewController.h"

#include "catalogue/GoodsItem.h"
#include "catalogue/MyFootPrintCell.h"

MyFootPrintViewController::MyFootPrintViewController()
    : MyGoodsListViewController(QStringLiteral("我的足迹"), kRequest, kEmptyText)
{
}

void MyFootPrintViewController::keepRows(const QList<JsonValue>& rows, bool replace)
{
    // A replacing page clears the kept rows first; any other page appends its rows after them.
    keepModels(dataArray_, rows, replace);
}

TableViewCell* MyFootPrintViewController::makeCell(QWidget* parent)
{
    return MyFootPrintCell::loadFromNib(parent);
}

void MyFootPrintViewController::fillCell(TableViewCell* cell, int row)
{
    // The cast holds because makeCell here makes only MyFootPrintCell rows.
    static_cast<MyFootPrintCell*>(cell)->setModel(dataArray_.at(row));
}

GoodsItem MyFootPrintViewController::goodsItemAt(int row) const
{
    return GoodsItem::of(dataArray_.at(row));
}
