#include "catalogue/MyFootPrintViewController.h"

#include "catalogue/GoodsItem.h"
#include "catalogue/MyFootPrintCell.h"

MyFootPrintViewController::MyFootPrintViewController()
    : MyGoodsListViewController(QStringLiteral("我的足迹"), kRequest, kEmptyText)
{
}

void MyFootPrintViewController::keepRows(const QList<JsonValue>& rows, bool replace)
{
    keepModels(dataArray_, rows, replace);
}

TableViewCell* MyFootPrintViewController::cellForRow(int row, QWidget* parent)
{
    MyFootPrintCell* cell = MyFootPrintCell::loadFromNib(parent);
    cell->setModel(dataArray_.at(row));
    return cell;
}

GoodsItem MyFootPrintViewController::goodsItemAt(int row) const
{
    return GoodsItem::of(dataArray_.at(row));
}
