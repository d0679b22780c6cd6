#pragma once

#include "catalogue/ShopRebatesModel.h"
#include "platform/ui/PageMenu.h"

#include <QList>
#include <QStringList>

class JsonValue;

// The mall rebates "商城返利" (scene "ShopRebatesVC" of the storyboard "ShopRebates"): one page of
// malls per category of "act=api&ctrl=getmallalliancecates". The second page of the rebate tab, and
// pushed, with a back button, from the home screen.
class ShopRebatesViewController : public PageMenu
{
    Q_OBJECT

public:
    static inline const QString kCategoryRequest = QStringLiteral("act=api&ctrl=getmallalliancecates");
    static inline const QString kRefusedText = QStringLiteral("暂时未提供其他商城购物,敬请期待~");

    // Set (not 0) by an opener that pushes the page: a back button and taller pages.
    int type() const { return type_; }
    void setType(int type) { type_ = type; }

    const QList<ShopRebatesModel>& categoryDataArray() const { return categoryDataArray_; }
    const QStringList& categoryNameArray() const { return categoryNameArray_; }

    void loadCategoryNameMethod();
    void setupChildVc(const QStringList& names, const QStringList& ids);

protected:
    void viewDidLoad() override;

private:
    void categoriesArrived(const JsonValue& reply);
    void setupNav();
    void LeftBtnMethod();
    qreal pageHeight() const;

    int type_ = 0;
    QList<ShopRebatesModel> categoryDataArray_;
    QStringList categoryNameArray_;
};
