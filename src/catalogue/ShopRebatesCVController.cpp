/*
 * Builds one category page's mall grid and fills it from a signed request that carries the
 * category id as "type". On success the reply's "data" list replaces the models, and the grid is
 * shown and reloaded. Cells are filled by index from that list, and a tap opens the mall's address
 * in a pushed in-app browser page.
 */
#include "catalogue/ShopRebatesCVController.h"

#include "catalogue/XYShopRebatesCell.h"
#include "kit/secondViewController.h"
#include "platform/foundation/Log.h"
#include "platform/foundation/ModelMapper.h"
#include "platform/ui/Hud.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/WebAddress.h"
#include "platform/ui/Window.h"
#include "service/JsonValue.h"
#include "service/LoginToken.h"
#include "service/ReplySuccess.h"
#include "service/Times.h"
#include "service/XYNetworkAPI.h"

#include <QUrl>

namespace {
// Builds three square cells per row from the screen width.
CollectionViewFlowLayout mallLayout(int width)
{
    CollectionViewFlowLayout layout;
    // Taking 20 off the width leaves room for the 5-point insets on both sides, so three squares
    // fit in a row: at width 320 each side is 100, and the row takes 5 + 300 + 5 = 310.
    const qreal side = (width - 20) / 3.0;
    layout.itemSize = QSizeF(side, side);
    layout.sectionInset = QMarginsF(5, 5, 5, 5);
    layout.minimumLineSpacing = 3;
    layout.minimumInteritemSpacing = 0;
    return layout;
}
} // namespace

void ShopRebatesCVController::viewDidLoad()
{
    ViewController::viewDidLoad();
    const int width = Window::screenSize().width();
    // VCheight_ must be set by the parent before the view loads, or the grid starts with height 0.
    collectionView_ = new CollectionView(QRect(0, 0, width, qRound(VCheight_)), mallLayout(width), view());
    collectionView_->setObjectName(QStringLiteral("mallGrid"));
    collectionView_->setBackgroundColor(Qt::white);
    collectionView_->setShowsVerticalScrollIndicator(false);
    collectionView_->setShowsHorizontalScrollIndicator(false);
    collectionView_->registerClass<XYShopRebatesCell>(XYShopRebatesCell::kReuseIdentifier);
    collectionView_->setDataSource(this);
    collectionView_->setDelegate(this);
    // On screen with the first reply.
    collectionView_->hide();
    // The request goes out from viewDidLoad, so each page asks for its malls once, when it is
    // first loaded.
    loadProductListMethod();
}

// No taller than the page it sits in.
void ShopRebatesCVController::viewDidLayoutSubviews()
{
    // collectionView_ is a QPointer, so this is null both before viewDidLoad and after the grid
    // has been destroyed.
    if (collectionView_)
        collectionView_->setGeometry(0, 0, view()->width(), qMin(qRound(VCheight_), view()->height()));
}

void ShopRebatesCVController::loadProductListMethod()
{
    // The category id travels as "type" and the stored login token as "token", both wrapped by
    // Times::signedFields.
    const QVariantMap fields = Times::signedFields(
        {{QStringLiteral("type"), categoryId_}, {QStringLiteral("token"), LoginToken::read()}});
    Hud::progress().show();
    // A transport failure cancels every pending request rather than only this one.
    XYNetworkAPI::sharedManager().postResultWithParameter(
        fields, kRequest, [this](const JsonValue& reply) { mallsArrived(reply); },
        [](const QString&) { XYNetworkAPI::cancelAllRequest(); }, this);
}

void ShopRebatesCVController::mallsArrived(const JsonValue& reply)
{
    // A reply whose "success" is not the number one shows the reply's tip, cancels every request
    // and leaves the grid hidden with its old models.
    if (!isNumberOne(reply[QStringLiteral("success")])) {
        XYNetworkAPI::queryFinishTip(reply);
        XYNetworkAPI::cancelAllRequest();
        return;
    }
    // The whole list is replaced, not appended to, so a repeated request does not duplicate malls.
    dataArray_ = ModelMapper::listFrom<ShopListModel>(reply[QStringLiteral("data")].raw());
    collectionView_->show();
    collectionView_->reloadData();
    Hud::progress().dismiss();
}

int ShopRebatesCVController::collectionViewNumberOfItemsInSection(CollectionView*, int)
{
    return int(dataArray_.size());
}

CollectionViewCell*
ShopRebatesCVController::collectionViewCellForItemAtIndexPath(CollectionView* collectionView, int item)
{
    auto* cell = static_cast<XYShopRebatesCell*>(
        collectionView->dequeueReusableCellWithReuseIdentifier(XYShopRebatesCell::kReuseIdentifier, item));
    // A cell asked for past the end of the list comes back without a model instead of reading out
    // of range.
    if (cell && item < dataArray_.size())
        cell->setModel(dataArray_.at(item));
    return cell;
}

// The address comes from the service: only a web page opens, never a local file or a script.
void ShopRebatesCVController::collectionViewDidSelectItemAtIndexPath(CollectionView*, int item)
{
    Log::write(QStringLiteral("选择%1").arg(item));
    // Indexes outside the list are ignored before anything is read.
    if (item < 0 || item >= dataArray_.size())
        return;
    const QString address = dataArray_.at(item).scdg_dizhi;
    NavigationController* navigation = navigationController();
    // The address is trimmed before the check, and the same trimmed text is handed to the page;
    // with no navigation controller the tap does nothing.
    if (!navigation || !WebAddress::isWebAddress(QUrl(address.trimmed())))
        return;
    auto page = std::make_unique<secondViewController>();
    page->setUrl(address.trimmed());
    page->setHidesBottomBarWhenPushed(true);
    navigation->pushViewController(std::move(page), true);
}
