#pragma once

#include "catalogue/MyGoodsListViewController.h"
#include "catalogue/MyLikeListModel.h"

#include <QList>

// The favourites list "我的喜欢": the goods the user liked, page by page from
// "act=api&ctrl=getmylike", each row with a delete button that asks first.
class MyLikeViewController : public MyGoodsListViewController
{
    Q_OBJECT

public:
    static inline const QString kRequest = QStringLiteral("act=api&ctrl=getmylike");
    static inline const QString kEmptyText = QStringLiteral("请先添加您喜欢的商品");
    static inline const QString kAlertTitle = QStringLiteral("删除喜欢");
    static inline const QString kAlertMessage = QStringLiteral("该商品将从您的喜欢列表中删除，是否确认？");
    static inline const QString kKeepTitle = QStringLiteral("我再看看");
    static inline const QString kDeleteTitle = QStringLiteral("确认删除");

    MyLikeViewController();

    const QList<MyLikeListModel>& dataArray() const { return dataArray_; }

    // Asks whether to delete the favourite of that row. The answer names the good the row showed,
    // whatever the list shows by the time the user answers.
    void deleteBtnMethod(int row);
    // Takes the good out of the favourites; then the list starts again from its first page, so that
    // no good shows twice and none is skipped.
    void DeleteMyLikeMethod(const QString& goodsid);

protected:
    void keepRows(const QList<JsonValue>& rows, bool replace) override;
    int modelCount() const override { return static_cast<int>(dataArray_.size()); }
    TableViewCell* makeCell(QWidget* parent) override;
    void fillCell(TableViewCell* cell, int row) override;
    GoodsItem goodsItemAt(int row) const override;

private:
    QList<MyLikeListModel> dataArray_;
};
