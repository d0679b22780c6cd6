/*
 * A table cell that hosts a two-column goods grid and feeds it from paged requests. PagedList
 * drives the paging: it calls sendPage with a page number and passes the decoded rows to showRows.
 * showRows replaces or extends dataArray_ and reloads the grid. The cell acts as the grid's data
 * source and delegate, and fill writes each model's picture, title, price and rebate into a tile.
 * The rebate is followed by the custom unit stored in the user defaults. The grid itself does not
 * scroll and has a fixed height.
 */
#include "catalogue/HRebatesCell.h"

#include "catalogue/XYHRebatesCell.h"
#include "kit/PagedList.h"
#include "kit/UIImageViewBXExtension.h"
#include "platform/foundation/Log.h"
#include "platform/foundation/ModelMapper.h"
#include "platform/foundation/UserDefaults.h"
#include "platform/ui/CollectionView.h"
#include "platform/ui/Hud.h"
#include "service/JsonValue.h"
#include "service/LoginToken.h"
#include "service/ServerSettings.h"
#include "service/Times.h"
#include "service/UIScreenExtension.h"

#include <QLabel>

namespace {
constexpr int kGridHeight = 2000;

void sendPage(int page, XYNetworkAPI::SuccessBlock onReply, XYNetworkAPI::FailureBlock onFailure)
{
    // The progress HUD shows for every page request, the first one and each later one.
    Hud::progress().show();
    // "sort" and "type" are always 1; only "p" changes from call to call.
    const QVariantMap fields = Times::signedFields({{QStringLiteral("sort"), 1},
                                                    {QStringLiteral("type"), 1},
                                                    {QStringLiteral("p"), page},
                                                    {QStringLiteral("token"), LoginToken::read()}});
    XYNetworkAPI::sharedManager().postResultWithParameter(fields, HRebatesCell::kRequest, std::move(onReply),
                                                          std::move(onFailure));
}
} // namespace

HRebatesCell::HRebatesCell(const QString& reuseIdentifier, QWidget* parent)
    : TableViewCell(reuseIdentifier, parent)
{
    addContentView();
    // The paging object gets the grid, the request function and the row sink, and is parented to
    // the cell, so this stays valid inside the lambda.
    pages_ = new PagedList(
        collectionView_, &sendPage,
        [this](const QList<JsonValue>& rows, bool replace) { showRows(rows, replace); }, this);
    pages_->setEmptyText(kEmptyText);
    // Runs in the constructor, so every cell requests its first page as soon as it is created.
    loadProductListMethod();
}

void HRebatesCell::addContentView()
{
    const qreal screenWidth = UIScreen::ff_screenSize().width();
    CollectionViewFlowLayout layout;
    // Two tiles per row: the insets take 10 points and 10 more are left spare. Example: at screen
    // width 375 a tile is 177.5 wide and 237.5 high.
    const qreal itemWidth = (screenWidth - 20) / 2;
    layout.itemSize = QSizeF(itemWidth, itemWidth + 60);
    layout.sectionInset = QMarginsF(5, 0, 5, 5);
    layout.minimumLineSpacing = 0;
    layout.minimumInteritemSpacing = 0;
    collectionView_ =
        new CollectionView(QRect(0, 0, qRound(screenWidth), kGridHeight), layout, contentView());
    collectionView_->setObjectName(QStringLiteral("collectionView"));
    collectionView_->setScrollEnabled(false);
    collectionView_->setBackgroundColor(Qt::white);
    collectionView_->registerClass<XYHRebatesCell>(XYHRebatesCell::kReuseIdentifier);
    collectionView_->setDataSource(this);
    collectionView_->setDelegate(this);
}

int HRebatesCell::page() const
{
    return pages_->page();
}

void HRebatesCell::loadProductListMethod()
{
    pages_->reload();
}

void HRebatesCell::showRows(const QList<JsonValue>& rows, bool replace)
{
    // With replace the old goods are dropped first, so a reload does not repeat them; without it
    // the rows are added at the end.
    if (replace)
        dataArray_.clear();
    for (const JsonValue& row : rows)
        dataArray_.append(ModelMapper::fill<XYRebatesModel>(row.raw().toObject()));
    collectionView_->reloadData();
}

int HRebatesCell::collectionViewNumberOfItemsInSection(CollectionView*, int)
{
    return int(dataArray_.size());
}

CollectionViewCell* HRebatesCell::collectionViewCellForItemAtIndexPath(CollectionView* collectionView,
                                                                       int item)
{
    auto* cell = static_cast<XYHRebatesCell*>(
        collectionView->dequeueReusableCellWithReuseIdentifier(XYHRebatesCell::kReuseIdentifier, item));
    // A null dequeue is returned as it is, without being filled.
    if (cell)
        fill(cell, dataArray_.at(item));
    return cell;
}

void HRebatesCell::collectionViewDidSelectItemAtIndexPath(CollectionView*, int item)
{
    // A tap only writes the index to the log; no page opens.
    Log::write(QStringLiteral("选择%1").arg(item));
}

void HRebatesCell::fill(XYHRebatesCell* cell, const XYRebatesModel& model)
{
    UIImageView::setUrlImg(cell->imgView(), model.goods_img);
    cell->goodsTitle()->setText(model.goods_title);
    cell->price()->setText(QStringLiteral("￥") + model.goods_price);
    // The unit is read from the user defaults on every fill, so a changed unit shows in the next
    // tile filled.
    cell->rebates()->setText(model.returnfb +
                             UserDefaults::standardUserDefaults().stringForKey(ServerSettings::kCustomUnit));
}
