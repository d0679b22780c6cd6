/*
 * Runs the product search list: a head bar with sort buttons, a filter panel that opens under it,
 * and a collection view that shows the same goods either as rows or as two-column tiles. The query
 * lives in query_. A sort tap, a confirmed filter or a keyword notification changes it and calls
 * loadProductListMethod, which has the paged list reload from the first page. The paged list then
 * calls sendPage for each page and showRows with the rows that come back, and the data source
 * methods read dataArray_. viewDidLoad uses headView_ and sortView_, so initNavView must have
 * built them by then.
 */
#include "catalogue/ProductListViewController.h"

#include "catalogue/GoodsItem.h"
#include "catalogue/GoodsOpenRule.h"
#include "catalogue/ProductCell.h"
#include "catalogue/ProductCollectionViewCell.h"
#include "catalogue/ProductListHeadBar.h"
#include "catalogue/ProductSiftPanel.h"
#include "catalogue/SearchViewController.h"
#include "catalogue/SelectableButton.h"
#include "kit/PagedList.h"
#include "platform/foundation/ModelMapper.h"
#include "platform/foundation/NotificationCenter.h"
#include "platform/ui/CollectionView.h"
#include "platform/ui/Hud.h"
#include "platform/ui/NavigationBar.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/RefreshHeader.h"
#include "platform/ui/Window.h"
#include "service/JsonValue.h"
#include "service/LoginToken.h"
#include "service/ReplySuccess.h"
#include "service/Times.h"

#include <QLineEdit>

ProductListViewController::~ProductListViewController()
{
    // Removes the keyword observer so that a later notification cannot call into a destroyed
    // controller.
    NotificationCenter::defaultCenter().removeObserver(this);
}

void ProductListViewController::viewDidLoad()
{
    SuperViewController::viewDidLoad();
    // The head bar stands in for the navigation bar.
    setPrefersNavigationBarHidden(true);
    // Each kKeywordNotification carries the new keyword under "keyword". tongzhi resets the query
    // with it and reloads.
    NotificationCenter::defaultCenter().addObserver(
        this, kKeywordNotification, [this](const Notification& notification) {
            tongzhi(notification.userInfo.value(QStringLiteral("keyword")).toString());
        });
    initCollectionView();
    pages_ = new PagedList(
        collectionView_,
        [this](int page, XYNetworkAPI::SuccessBlock onReply, XYNetworkAPI::FailureBlock onFailure) {
            sendPage(page, std::move(onReply), std::move(onFailure));
        },
        [this](const QList<JsonValue>& rows, bool replace) { showRows(rows, replace); }, this);
    // The helper is given the footer threshold of 10 as its page size, while fields asks the
    // service for 20 rows a page.
    pages_->setPageSize(ProductListQuery::kFooterThreshold);
    pages_->setSuccessTest(isNumberOrTextOne);
    pages_->setEmptyText(kNotFoundText);
    pages_->setRefreshHeader(RefreshHeader::attach(collectionView_, [this] { loadProductListMethod(); }));
    // The filter panel was built before the collection view, so it is raised again to cover the
    // list while open.
    sortView_->raise();
    loadProductListMethod();
}

// The screen draws its own head bar in place of the navigation bar.
void ProductListViewController::initNavView()
{
    const QSize screen = Window::screenSize();
    view()->resize(screen);
    // The view is resized to the screen first, because the head bar takes its width from its
    // parent when it is built.
    headView_ = new ProductListHeadBar(view());
    headView_->setKeyword(query_.searchTitle);
    connect(headView_, &ProductListHeadBar::backTapped, this, &ProductListViewController::LeftBtnMethod);
    connect(headView_, &ProductListHeadBar::titleTapped, this, &ProductListViewController::OnTapTitleView);
    connect(headView_, &ProductListHeadBar::closeTapped, this, &ProductListViewController::closeBtnMethod);
    connect(headView_, &ProductListHeadBar::sortTapped, this, &ProductListViewController::ToClickMethod);
    connect(headView_, &ProductListHeadBar::toggleTapped, this, &ProductListViewController::toggleForm);
    // The panel sits right under the 100-point head bar.
    sortView_ = new ProductSiftPanel(view(), ProductListHeadBar::kHeight);
    connect(sortView_, &ProductSiftPanel::tmallTapped, this, [this] {
        // The Tmall choice only updates the button and query_.is_tm. Nothing reloads until 确定 is
        // pressed or a sort is tapped.
        sortView_->endEditing();
        SelectableButton* tmall = sortView_->onlyTmailBtn();
        tmall->setSelected(!tmall->isSelected());
        query_.is_tm = tmall->isSelected() ? 1 : 0;
    });
    connect(sortView_, &ProductSiftPanel::confirmTapped, this, &ProductListViewController::siftConfirmed);
}

void ProductListViewController::initCollectionView()
{
    const QSize screen = Window::screenSize();
    collectionView_ = new CollectionView(
        QRect(0, ProductListHeadBar::kHeight, screen.width(), screen.height() - ProductListHeadBar::kHeight),
        CollectionViewFlowLayout{}, view());
    collectionView_->setObjectName(QStringLiteral("collectionView"));
    // The screen's own white: opaque, the list scrolls by moving its pixels.
    collectionView_->setBackgroundColor(Qt::white);
    collectionView_->registerClass<ProductCollectionViewCell>(ProductCollectionViewCell::kReuseIdentifier);
    collectionView_->registerClass<ProductCell>(ProductCell::kReuseIdentifier);
    collectionView_->setDataSource(this);
    collectionView_->setDelegate(this);
    applyLayout();
    // Only the head bar shows until a page arrives.
    collectionView_->hide();
}

// One list shows both forms: rows of 102 points, or tiles two to a line.
void ProductListViewController::applyLayout()
{
    const qreal width = Window::screenSize().width();
    CollectionViewFlowLayout layout;
    if (showsRows_) {
        layout.itemSize = QSizeF(width, ProductCell::kHeight);
        layout.minimumLineSpacing = 0;
    } else {
        // On a 375-wide screen a tile is 177.5 × 275.5. The 5-point insets on both sides and the
        // two tiles leave 10 points between them.
        const qreal side = (width - 20) / 2;
        layout.itemSize = QSizeF(side, side + ProductCollectionViewCell::kExtraHeight);
        layout.sectionInset = QMarginsF(5, 0, 5, 5);
        layout.minimumLineSpacing = 5;
    }
    layout.minimumInteritemSpacing = 0;
    collectionView_->setCollectionViewLayout(layout);
}

// The screen it leaves for gets the plain bar back, whatever look the head bar stood in for.
void ProductListViewController::viewDidDisappear(bool animated)
{
    SuperViewController::viewDidDisappear(animated);
    // Closes the filter panel so it is not open when the screen comes back.
    closeSiftPanel();
    if (NavigationController* navigation = navigationController()) {
        NavigationBar* bar = navigation->navigationBar();
        bar->setBackgroundImage(QPixmap());
        bar->setShadowImage(QPixmap());
        bar->setBarTintColor(Qt::white);
        bar->setTranslucent(false);
    }
    if (Window* window = Window::keyWindow())
        window->setStatusBarStyle(StatusBarStyle::Default);
}

void ProductListViewController::LeftBtnMethod()
{
    NavigationController* navigation = navigationController();
    if (!navigation)
        return;
    navigation->popViewController(true);
}

void ProductListViewController::loadProductListMethod()
{
    pages_->reload();
}

void ProductListViewController::sendPage(int page, XYNetworkAPI::SuccessBlock onReply,
                                         XYNetworkAPI::FailureBlock onFailure)
{
    Hud::progress().show();
    // The page's fields, with the stored login token, are signed by Times before they are posted.
    XYNetworkAPI::sharedManager().postResultWithParameter(
        Times::signedFields(query_.fields(page, LoginToken::read())), ProductListQuery::kRequest,
        std::move(onReply), std::move(onFailure), this);
}

void ProductListViewController::showRows(const QList<JsonValue>& rows, bool replace)
{
    // With replace set, the old goods are dropped before the new rows are appended; otherwise the
    // rows extend the list.
    if (replace)
        dataArray_.clear();
    for (const JsonValue& row : rows)
        dataArray_.append(ModelMapper::fill<XYRebatesModel>(row.raw().toObject()));
    collectionView_->show();
    // The list comes on screen with the first delivered page, so the filter panel is raised over
    // it again.
    sortView_->raise();
    collectionView_->reloadData();
}

void ProductListViewController::ToClickMethod(int tag)
{
    sortView_->endEditing();
    // 筛选 only opens or closes the panel and selects or clears its own button. It neither changes
    // the sort nor reloads, and closing it leaves no sort button selected.
    if (tag == ProductListHeadBar::kSiftTag) {
        SelectableButton* sift = headView_->sortButton(tag);
        const bool open = !sift->isSelected();
        headView_->selectSort(open ? tag : -1);
        sortView_->setOpen(open);
        return;
    }
    headView_->selectSort(tag);
    sortView_->setOpen(false);
    // From sort 1, tapping 返利 gives 4 and tapping it again gives 5.
    query_.sort = ProductListQuery::sortAfterTap(tag, query_.sort);
    // Scrolls back to the top before the first page is requested again.
    collectionView_->setContentOffset(QPoint(0, 0), true);
    loadProductListMethod();
}

// Switches the form without a request: the goods shown stay, and so does the sort they are in.
void ProductListViewController::toggleForm()
{
    sortView_->endEditing();
    closeSiftPanel();
    showsRows_ = !showsRows_;
    // The button is selected while the list is in row form.
    headView_->toggleViewBtn()->setSelected(showsRows_);
    applyLayout();
    collectionView_->reloadData();
}

void ProductListViewController::siftConfirmed()
{
    sortView_->endEditing();
    closeSiftPanel();
    // Min " 30" and an empty max give price1 30 and price2 0, so end_price goes empty. is_tm was
    // already set by the Tmall tap.
    query_.price1 = ProductListQuery::wholeYuan(sortView_->minPrice()->text());
    query_.price2 = ProductListQuery::wholeYuan(sortView_->maxPrice()->text());
    collectionView_->setContentOffset(QPoint(0, 0), true);
    loadProductListMethod();
}

// "筛选" is selected exactly while the filter panel is open.
void ProductListViewController::closeSiftPanel()
{
    sortView_->setOpen(false);
    headView_->sortButton(ProductListHeadBar::kSiftTag)->setSelected(false);
}

// A new keyword starts from the look the head bar shows: the first sort, no price range, every shop.
void ProductListViewController::tongzhi(const QString& keyword)
{
    // Resets every field, including the sort, the price range, is_tm and categoryID, before
    // setting the keyword.
    query_ = ProductListQuery{};
    query_.searchTitle = keyword;
    resetHeadLook();
    loadProductListMethod();
}

void ProductListViewController::resetHeadLook()
{
    headView_->setKeyword(query_.searchTitle);
    headView_->selectSort(0);
    sortView_->setOpen(false);
    sortView_->minPrice()->clear();
    sortView_->maxPrice()->clear();
    sortView_->onlyTmailBtn()->setSelected(false);
}

void ProductListViewController::OnTapTitleView()
{
    // With type_ 1 the title pops this screen without animation instead of pushing a new search.
    if (type_ == 1) {
        if (NavigationController* navigation = navigationController())
            navigation->popViewController(false);
        return;
    }
    pushSearch();
}

void ProductListViewController::closeBtnMethod()
{
    pushSearch();
}

void ProductListViewController::pushSearch()
{
    // Ownership passes to the navigation controller. With none, the unique_ptr destroys the search
    // screen on return.
    auto search = std::make_unique<SearchViewController>();
    search->setType(1);
    search->setHidesBottomBarWhenPushed(true);
    if (NavigationController* navigation = navigationController())
        navigation->pushViewController(std::move(search), true);
}

int ProductListViewController::collectionViewNumberOfItemsInSection(CollectionView*, int)
{
    return static_cast<int>(dataArray_.size());
}

CollectionViewCell* ProductListViewController::collectionViewCellForItemAtIndexPath(CollectionView* list,
                                                                                    int item)
{
    // The identifier follows the current form, so after toggleForm reloadData dequeues the other
    // registered cell class.
    const QString identifier =
        showsRows_ ? ProductCell::kReuseIdentifier : ProductCollectionViewCell::kReuseIdentifier;
    auto* cell =
        static_cast<ProductGoodsCell*>(list->dequeueReusableCellWithReuseIdentifier(identifier, item));
    if (cell && item < dataArray_.size())
        cell->setModel(dataArray_.at(item));
    return cell;
}

void ProductListViewController::collectionViewDidSelectItemAtIndexPath(CollectionView*, int item)
{
    // A selection outside the current goods is ignored.
    if (item < 0 || item >= dataArray_.size())
        return;
    GoodsOpenRule::openGoodsItem(*this, GoodsItem::ofProductListRow(dataArray_.at(item)));
}
