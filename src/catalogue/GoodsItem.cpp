/*
 * Builds a goods item from a Taobao search row, naming it by "open_iid" instead of "id".
 */
#include "catalogue/GoodsItem.h"

#include "catalogue/XYRebatesModel.h"
#include "service/KRKit.h"

GoodsItem GoodsItem::ofProductListRow(const XYRebatesModel& model)
{
    GoodsItem item = of(model);
    item.itemId = model.open_iid;
    item.exists = kr_isNotEmpty(model.open_iid);
    return item;
}
