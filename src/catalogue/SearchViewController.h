#pragma once

#include "catalogue/keywordModel.h"
#include "kit/SuperViewController.h"

#include <QList>

class QLineEdit;
class RetryButton;

// The search screen: its own head bar with the keyword field and 搜索, the service's hot keywords and
// the line to the tutorial. A keyword opens a product list; from a product list, 搜索 sends the
// keyword back to the product lists ("tongzhi") instead. Should the hot keywords not come, the head
// bar still stands and the screen offers to ask again.
class SearchViewController : public SuperViewController
{
    Q_OBJECT

public:
    static inline const QString kEmptyButtonText = QStringLiteral("请输入想要搜索的关键词~");
    static inline const QString kEmptyKeyText = QStringLiteral("请输入商品关键词~");
    static inline const QString kTutorialRequest = QStringLiteral("mod=wap&act=help&ctrl=course");

    // Who opened it: 0 the home screen, 1 a product list, 2 the category tab.
    qint64 type() const { return type_; }
    void setType(qint64 type) { type_ = type; }

    const QList<keywordModel>& dataArray() const { return dataArray_; }
    QLineEdit* keywordTF() const { return keywordTF_; }
    QWidget* hotView() const { return hotView_; }

protected:
    void viewDidLoad() override;
    void initNavView() override;
    void viewDidAppear(bool animated) override;
    void viewWillDisappear(bool animated) override;

private:
    void loadProductListMethod();
    void initView(const QStringList& names);
    void ClickToSearchMethod();
    void textFieldShouldReturn();
    void lableClick();
    void pushProductList(const QString& keyword);
    int buildTutorialLine(int top, int width);

    qint64 type_ = 0;
    QList<keywordModel> dataArray_;
    QWidget* HeadView_ = nullptr;
    QLineEdit* keywordTF_ = nullptr;
    QWidget* hotView_ = nullptr;
    RetryButton* retry_ = nullptr;
};
