/*
 * Shows a two-column grid of rebate goods that pages through one request. The request is filtered
 * by the current query, the category and the type. addCollectionView builds the grid and a
 * PagedList that asks sendPage for each page and passes rows to showRows. The grid is shown once a
 * page brings rows. A filter notification replaces the query and reloads once the pager exists. A
 * tapped item goes through the goods-open rule and sets `toDetails_` just before the details open;
 * viewWillAppear clears it again.
 */
#include "catalogue/ProductCVViewController.h"

#include "catalogue/GoodsItem.h"
#include "catalogue/GoodsOpenRule.h"
#include "catalogue/SiftViewController.h"
#include "catalogue/XYHRebatesCell.h"
#include "kit/PagedList.h"
#include "platform/foundation/ModelMapper.h"
#include "platform/foundation/NotificationCenter.h"
#include "platform/ui/CollectionView.h"
#include "platform/ui/Hud.h"
#include "platform/ui/RefreshHeader.h"
#include "platform/ui/Window.h"
#include "service/JsonValue.h"
#include "service/LoginToken.h"
#include "service/Times.h"

namespace {
// The item width leaves two insets and one gap: on a 375-wide screen, (375 - 15) / 2 = 180 per
// column, and 5 + 180 + 5 + 180 + 5 = 375. The height is (375 - 20) / 2 + 60 = 237.5.
CollectionViewFlowLayout gridLayout(int width)
{
    CollectionViewFlowLayout layout;
    layout.itemSize = QSizeF((width - 15) / 2.0, (width - 20) / 2.0 + 60);
    layout.sectionInset = QMarginsF(5, 5, 5, 5);
    layout.minimumLineSpacing = 5;
    layout.minimumInteritemSpacing = 5;
    return layout;
}
} // namespace

// Every grid takes every filter, whichever pager opened it; one not shown yet asks with it when it loads.
ProductCVViewController::ProductCVViewController()
{
    // The observer is added in the constructor, before the view loads, so filters sent before the
    // grid shows are still kept.
    NotificationCenter::defaultCenter().addObserver(
        this, SiftViewController::kNotification, [this](const Notification& notification) {
            applyQuery(GoodsQuery::fromSift(notification.userInfo));
        });
}

void ProductCVViewController::viewDidLoad()
{
    SuperViewController::viewDidLoad();
    addCollectionView();
    // The grid and pager are built before the first load, which needs the pager.
    loadProductListMethod();
}

void ProductCVViewController::addCollectionView()
{
    const QSize screen = Window::screenSize();
    // The grid fills the view; the screen width only sizes the items.
    collectionView_ = new CollectionView(view()->rect(), gridLayout(screen.width()), view());
    collectionView_->setObjectName(QStringLiteral("goodsGrid"));
    collectionView_->setBackgroundColor(Qt::white);
    collectionView_->registerClass<XYHRebatesCell>(XYHRebatesCell::kReuseIdentifier);
    collectionView_->setDataSource(this);
    collectionView_->setDelegate(this);
    // Off screen until a page brings goods.
    collectionView_->hide();
    goodsList_ = new PagedList(
        collectionView_,
        [this](int page, XYNetworkAPI::SuccessBlock onReply, XYNetworkAPI::FailureBlock onFailure) {
            sendPage(page, onReply, onFailure);
        },
        [this](const QList<JsonValue>& rows, bool replace) { showRows(rows, replace); }, this);
    goodsList_->setEmptyText(kEmptyText);
    goodsList_->setRefreshHeader(RefreshHeader::attach(collectionView_, [this] { loadProductListMethod(); }));
    // The grid is shown only for a page that has rows.
    connect(goodsList_, &PagedList::pageArrived, this, [this](int, int rowCount) {
        if (rowCount > 0 && collectionView_)
            collectionView_->show();
    });
}

void ProductCVViewController::viewDidLayoutSubviews()
{
    // The grid keeps the view's size whenever the view is laid out.
    if (collectionView_)
        collectionView_->setGeometry(view()->rect());
}

void ProductCVViewController::applyQuery(const GoodsQuery& query)
{
    // The query is always stored. Before viewDidLoad there is no pager, so the first load sends
    // it.
    query_ = query;
    if (goodsList_)
        loadProductListMethod();
}

void ProductCVViewController::loadProductListMethod()
{
    // The pager must exist, so this is only called after addCollectionView.
    goodsList_->reload();
}

void ProductCVViewController::sendPage(int page, const XYNetworkAPI::SuccessBlock& onReply,
                                       const XYNetworkAPI::FailureBlock& onFailure)
{
    // A type of 0 is sent as 1. The page number, category, price range, keyword, sort and token
    // are signed together.
    const QVariantMap fields = Times::signedFields({{QStringLiteral("sort"), query_.sort},
                                                    {QStringLiteral("type"), type_ == 0 ? 1 : type_},
                                                    {QStringLiteral("p"), page},
                                                    {QStringLiteral("cid"), categoryId_},
                                                    {QStringLiteral("price1"), query_.price1},
                                                    {QStringLiteral("price2"), query_.price2},
                                                    {QStringLiteral("keyword"), query_.keyword},
                                                    {QStringLiteral("token"), LoginToken::read()}});
    Hud::progress().show();
    XYNetworkAPI::sharedManager().postResultWithParameter(fields, kRequest, onReply, onFailure, this);
}

void ProductCVViewController::showRows(const QList<JsonValue>& rows, bool replace)
{
    // A replacing page clears the kept goods; any other page appends after them.
    if (replace)
        dataArray_.clear();
    for (const JsonValue& row : rows)
        dataArray_.append(ModelMapper::fill<XYRebatesModel>(row.raw().toObject()));
    collectionView_->reloadData();
}

int ProductCVViewController::collectionViewNumberOfItemsInSection(CollectionView*, int)
{
    return int(dataArray_.size());
}

CollectionViewCell*
ProductCVViewController::collectionViewCellForItemAtIndexPath(CollectionView* collectionView, int item)
{
    auto* cell = static_cast<XYHRebatesCell*>(
        collectionView->dequeueReusableCellWithReuseIdentifier(XYHRebatesCell::kReuseIdentifier, item));
    // A cell that could not be dequeued, or an item past the kept goods, is returned unfilled.
    if (cell && item < dataArray_.size())
        cell->setModel(dataArray_.at(item));
    return cell;
}

void ProductCVViewController::collectionViewDidSelectItemAtIndexPath(CollectionView*, int item)
{
    // An item outside the kept goods does nothing.
    if (item < 0 || item >= dataArray_.size())
        return;
    // beforeDetails runs when the rule opens the details.
    GoodsOpenRule::openGoodsItem(*this, GoodsItem::of(dataArray_.at(item)), [this] { beforeDetails(); });
}

// The details page shows with the navigation bar.
void ProductCVViewController::beforeDetails()
{
    toDetails_ = 1;
    // The notification is posted with no user info.
    NotificationCenter::defaultCenter().postNotificationName(kPushNotification);
}

// The pager owns the bars: the base screen's bar look and tab-bar rule stay off a page.
void ProductCVViewController::viewWillAppear(bool animated)
{
    ViewController::viewWillAppear(animated);
    // The flag set before the details is cleared whenever the grid shows again.
    toDetails_ = 0;
}
