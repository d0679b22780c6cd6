#pragma once

#include "platform/ui/CollectionViewDataSource.h"
#include "platform/ui/ViewController.h"

#include <QPointer>

class Button;
class ClockAnimation;
class CollectionView;
class QLabel;
class TransformEffect;

// A fixed showcase of an upcoming brand sale: the app's own banner, a fixed rebate text and a grid of
// fourteen sample tiles; it asks the service for nothing. It hides the navigation bar and draws its
// own: a white back button over the banner that gives way to a white bar with a title once the grid
// has scrolled the banner away.
class WillSalesViewController : public ViewController, private CollectionViewDataSource
{
    Q_OBJECT

public:
    static inline const QString kStoryboard = QStringLiteral("BrandDetails");
    static inline const QString kScene = QStringLiteral("WillSalesVC");
    static inline const QString kTitle = QStringLiteral("品牌预告");
    static constexpr int kItemCount = 14;
    static constexpr int kHeaderHeight = 230;
    static constexpr int kBarHeight = 64;

    WillSalesViewController();

    CollectionView* collectionView() const { return collectionView_; }
    QWidget* navView() const { return navView_; }
    QLabel* titleLbl() const { return titleLbl_; }
    Button* leftbutton() const { return leftbutton_; }
    qreal navViewAlpha() const;
    qreal leftbuttonAlpha() const;

protected:
    void viewDidLoad() override;
    void viewDidLayoutSubviews() override;

private:
    void initView();
    void addCollectionView();
    void LeftBtnMethod();
    void scrollViewDidScroll();
    int collectionViewNumberOfItemsInSection(CollectionView* collectionView, int section) override;
    CollectionViewCell* collectionViewCellForItemAtIndexPath(CollectionView* collectionView,
                                                             int item) override;

    QPointer<CollectionView> collectionView_;
    QWidget* navView_ = nullptr;
    QLabel* titleLbl_ = nullptr;
    Button* leftbutton_ = nullptr;
    TransformEffect* navViewEffect_ = nullptr;
    TransformEffect* leftbuttonEffect_ = nullptr;
    ClockAnimation* fade_ = nullptr;
};
