#pragma once

#include "platform/ui/PageMenu.h"
#include "service/JsonValue.h"

#include <QStringList>

// The category pager (scene "SecondVC" of the storyboard "Main"): one page per category of
// "act=api&ctrl=getCates", a goods grid each, or a coupon goods page for the coupon kind. It is the
// high-rebate tab, and the home screen pushes further ones for other kinds.
class HightRebatesViewController : public PageMenu
{
    Q_OBJECT

public:
    static inline const QString kCategoryRequest = QStringLiteral("act=api&ctrl=getCates");
    static inline const QString kDefaultTitle = QStringLiteral("超高返利");
    static inline const QString kNoCategoriesText = QStringLiteral("很抱歉，未获取到商品分类名~");
    static constexpr int kCouponKind = 10;

    // The category "type" a pager of that kind asks for: the tab root (0) asks as the high-rebate kind.
    static int categoryType(int type);
    // The goods "type" its grids send; 0 leaves the grid's default.
    static int goodsType(int kind);

    HightRebatesViewController();

    // The list kind: 0 for the tab root, 3 high rebate, 1, 9, or 10 for coupon goods pages.
    int type() const { return type_; }
    void setType(int type) { type_ = type; }
    // 1 when the pager was pushed rather than shown as a tab; its grids are told so.
    int fromHome() const { return fromHome_; }
    void setFromHome(int fromHome) { fromHome_ = fromHome; }
    // 1 when the pager was presented for a push message: its back button dismisses.
    int fromNoti() const { return fromNoti_; }
    void setFromNoti(int fromNoti) { fromNoti_ = fromNoti; }
    // The page selected once the pages are built.
    int toIndex() const { return toIndex_; }
    void setToIndex(int toIndex) { toIndex_ = toIndex; }

    const QStringList& categoryIdArray() const { return categoryIdArray_; }
    const QStringList& categoryNameArray() const { return categoryNameArray_; }

    void loadCategoryNameMethod();
    void setupChildVc(const QStringList& names, const QStringList& ids, int kind);

protected:
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;

private:
    void categoriesArrived(const JsonValue& reply);
    void setupNav();
    void LeftBtnMethod();
    void RightBtnMethod();

    QStringList categoryIdArray_;
    QStringList categoryNameArray_;
    int type_ = 0;
    int fromHome_ = 0;
    int fromNoti_ = 0;
    int toIndex_ = 0;
};
