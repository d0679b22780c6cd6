#pragma once

#include <QString>

class XYRebatesModel;

// A goods row as the goods-open rule reads it, taken from any of the goods models (XYRebatesModel,
// MyLikeListModel, MyFootModel), which name these fields alike.
struct GoodsItem
{
    // The service's goods id: foot prints, the detail page, the buy page's goodsId.
    QString id;
    QString shop_id;
    QString jd_url;
    QString yhq_price;
    QString highcommission_wap_url;
    // The trade platform's item id that the buy page opens.
    QString itemId;
    // Whether the row names a good at all; a row that does not shows "您访问的商品不存在~".
    bool exists = false;

    // Most lists: a row exists when its "id" is not the empty text.
    template <typename Model> static GoodsItem of(const Model& model)
    {
        return {
            model.id,      model.shop_id,      model.jd_url, model.yhq_price, model.highcommission_wap_url,
            model.kelm_id, !model.id.isEmpty()};
    }
    // A row of the Taobao search: named by its item id "open_iid", which must not be blank, and
    // opened on the buy page by it.
    static GoodsItem ofProductListRow(const XYRebatesModel& model);
};
