#pragma once

#include "kit/SuperViewController.h"

class Button;
class QLineEdit;

// The lost-order claim "丢单理赔": the user types a Taobao order number the service did not record
// and taps "找回订单"; the service attaches it ("act=api&ctrl=reorder") and the order shows later among
// the rebate orders. The number is sent trimmed, and no claim goes out while one is under way.
class FindOrderViewController : public SuperViewController
{
    Q_OBJECT

public:
    static inline const QString kRequest = QStringLiteral("act=api&ctrl=reorder");
    static inline const QString kTitleButtonText = QStringLiteral("找回订单");
    static inline const QString kEmptyText = QStringLiteral("请输入您要找回的淘宝订单号~");
    static inline const QString kSuccessText = QStringLiteral("找回成功，请稍后到我的返利查看订单信息~");
    static constexpr int kClaimTag = 3;
    // The claim of a Taobao order, sent as "t".
    static constexpr int kTaobaoClaim = 1;

    FindOrderViewController();

    QWidget* TBOrderView() const { return TBOrderView_; }
    QLineEdit* TBOrderTF() const { return TBOrderTF_; }
    bool isClaiming() const { return claiming_; }

    void clickBtnMethod(int tag);
    void FindOrderMethod(int type);

Q_SIGNALS:
    // The service took a claim: the order lists no longer show all the orders.
    void claimed();

protected:
    void viewDidLoad() override;

private:
    void initTBOrderView();

    QWidget* TBOrderView_ = nullptr;
    QLineEdit* TBOrderTF_ = nullptr;
    bool claiming_ = false;
};
