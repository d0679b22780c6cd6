#pragma once

#include "platform/ui/ViewController.h"

class QLineEdit;
class RetryButton;
class ScrollView;

// The rebate tab's first page, 淘宝返利: a search field for the Taobao catalogue, the line to the
// tutorial and the service's hot keywords. The field and the tips stand from the start; should the
// hot keywords not come, the page offers to ask again.
class TBRebatesViewController : public ViewController
{
    Q_OBJECT

public:
    static inline const QString kEmptyKeyText = QStringLiteral("请输入商品关键词~");

    TBRebatesViewController();

    ScrollView* scrollView() const { return scrollView_; }
    QLineEdit* keywordTF() const { return keywordTF_; }
    QWidget* hotView() const { return hotView_; }

protected:
    void viewDidLoad() override;

private:
    void loadProductListMethod();
    // Returns the head block's bottom.
    int buildHead(int width);
    int buildTips(int top, int width);
    void initView(const QStringList& names);
    void textFieldShouldReturn();
    void clickToSearchWithKeyword();
    void pushProductList(const QString& keyword, int type);
    void lableClick();

    ScrollView* scrollView_ = nullptr;
    QLineEdit* keywordTF_ = nullptr;
    QWidget* hotView_ = nullptr;
    RetryButton* retry_ = nullptr;
    int hotTop_ = 0;
};
