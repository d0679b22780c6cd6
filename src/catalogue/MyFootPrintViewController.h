#pragma once

#include "catalogue/MyFootModel.h"
#include "catalogue/MyGoodsListViewController.h"

#include <QList>

// The foot-print list "我的足迹": the goods the user looked at, page by page from
// "act=api&ctrl=getfootmark", the last looked at first. There is nothing to delete.
class MyFootPrintViewController : public MyGoodsListViewController
{
    Q_OBJECT

public:
    static inline const QString kRequest = QStringLiteral("act=api&ctrl=getfootmark");
    static inline const QString kEmptyText = QStringLiteral("请先去逛逛才会留下您的足迹哦~");

    MyFootPrintViewController();

    const QList<MyFootModel>& dataArray() const { return dataArray_; }

protected:
    void keepRows(const QList<JsonValue>& rows, bool replace) override;
    int modelCount() const override { return static_cast<int>(dataArray_.size()); }
    TableViewCell* makeCell(QWidget* parent) override;
    void fillCell(TableViewCell* cell, int row) override;
    GoodsItem goodsItemAt(int row) const override;

private:
    QList<MyFootModel> dataArray_;
};
