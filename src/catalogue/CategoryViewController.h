#pragma once

#include "catalogue/CategoryListModel.h"
#include "catalogue/XYTitleModel.h"
#include "platform/ui/CollectionView.h"
#include "platform/ui/CollectionViewDataSource.h"
#include "platform/ui/CollectionViewDelegate.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/ViewController.h"

#include <QList>
#include <QPointer>
#include <QStringList>

class ClockAnimation;
class JsonValue;
class XYCategoryLable;

// The category tab "逛逛": a search field on top, the top categories in a narrow column on the left
// ("act=api&ctrl=getCates" with "Type" 4, asked once) and the selected one's sub-categories in a grid
// on the right ("act=api&ctrl=getCatesChild"). A sub-category opens the product list searching for
// it; the search field opens the search screen.
class CategoryViewController : public ViewController,
                               public CollectionViewDataSource,
                               public CollectionViewDelegate
{
    Q_OBJECT

public:
    static inline const QString kCategoriesRequest = QStringLiteral("act=api&ctrl=getCates");
    static inline const QString kChildrenRequest = QStringLiteral("act=api&ctrl=getCatesChild");
    static inline const QString kNoMoreText = QStringLiteral("没有更多数据了");
    static constexpr int kCategoryType = 4;
    static constexpr int kColumnWidth = 80;
    static constexpr int kLabelHeight = 70;
    static constexpr qint64 kMarkerMoveMs = 400;

    CategoryViewController();

    // The category word the product list puts before a sub-category: the top category's name when it
    // names a gender ("男" or "女"), else nothing.
    static QString productListCategoryId(const QString& categoryName);
    // Where the column scrolls to bring the label's centre to its middle, within its scroll range.
    static int columnOffsetFor(int index, int labelCount, int columnHeight);

    ScrollView* categoryScrollView() const { return categoryScrollView_; }
    CollectionView* collectionView() const { return collectionView_; }
    QWidget* line() const { return line_; }
    const QList<XYTitleModel>& categoryDataArray() const { return categoryDataArray_; }
    const QStringList& categoryNameArray() const { return categoryNameArray_; }
    const QList<CategoryListModel>& dataArray() const { return dataArray_; }
    QString categoryName() const { return categoryName_; }
    QList<XYCategoryLable*> labels() const { return labels_; }

    void labelClick(int index);
    void loadRightDateMethod(qint64 categoryId);
    void OnTapTitleView();

    int collectionViewNumberOfItemsInSection(CollectionView* collectionView, int section) override;
    CollectionViewCell* collectionViewCellForItemAtIndexPath(CollectionView* collectionView,
                                                             int item) override;
    void collectionViewDidSelectItemAtIndexPath(CollectionView* collectionView, int item) override;

protected:
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;

private:
    void loadCategoryNameMethod();
    void categoriesArrived(const JsonValue& reply);
    void childrenArrived(const JsonValue& reply);
    void initView(const QStringList& names);
    void initSearchField();
    void initCategoryColumn(const QStringList& names);
    void initCollectionView();
    void pushHidingTabBar(std::unique_ptr<ViewController> screen);

    QPointer<ScrollView> categoryScrollView_;
    QPointer<CollectionView> collectionView_;
    QPointer<QWidget> line_;
    QPointer<ImageView> lineView_;
    ClockAnimation* lineMove_ = nullptr;
    QList<XYCategoryLable*> labels_;
    QList<XYTitleModel> categoryDataArray_;
    QStringList categoryNameArray_;
    QList<CategoryListModel> dataArray_;
    QString categoryName_;
};
