/*
 * The favourites list plugs MyLikeListModel rows and MyLikeCell rows into the shared goods list
 * and handles deletion. The delete button asks deleteBtnMethod, which shows a confirm alert. Its
 * delete button calls DeleteMyLikeMethod, which posts the like-toggle delete request and reloads
 * from the first page on success.
 */
#include "catalogue/MyLikeViewController.h"

#include "catalogue/GoodsItem.h"
#include "catalogue/GoodsLikeToggle.h"
#include "catalogue/MyLikeCell.h"
#include "platform/foundation/Guarded.h"
#include "platform/ui/Alert.h"
#include "platform/ui/Button.h"
#include "platform/ui/Hud.h"
#include "platform/ui/TableView.h"
#include "service/ReplySuccess.h"

MyLikeViewController::MyLikeViewController()
    : MyGoodsListViewController(QStringLiteral("我的喜欢"), kRequest, kEmptyText)
{
}

void MyLikeViewController::keepRows(const QList<JsonValue>& rows, bool replace)
{
    // A replacing page clears the kept rows first; any other page appends its rows after them.
    keepModels(dataArray_, rows, replace);
}

TableViewCell* MyLikeViewController::makeCell(QWidget* parent)
{
    MyLikeCell* cell = MyLikeCell::loadFromNib(parent);
    // The cell shows one row after another: the button asks for the row it shows when tapped.
    connect(cell->deleteBtn(), &Button::clicked, this,
            [this, cell] { deleteBtnMethod(xy_TableView()->indexPathForCell(cell)); });
    return cell;
}

void MyLikeViewController::fillCell(TableViewCell* cell, int row)
{
    static_cast<MyLikeCell*>(cell)->setModel(dataArray_.at(row));
}

GoodsItem MyLikeViewController::goodsItemAt(int row) const
{
    return GoodsItem::of(dataArray_.at(row));
}

void MyLikeViewController::deleteBtnMethod(int row)
{
    // A row outside the kept models, such as a negative one, shows no alert.
    if (row < 0 || row >= dataArray_.size())
        return;
    // The good's id is copied before the alert shows, so a list that reloads meanwhile cannot
    // change which good is deleted.
    const QString goodsid = dataArray_.at(row).goodsid;
    auto alert = std::make_unique<Alert>(kAlertTitle, kAlertMessage);
    // The keep button has no action; the cancel style only closes the alert.
    alert->addButton(kKeepTitle, {}, Alert::ButtonStyle::Cancel);
    // The delete runs through `guarded` with this screen as its context.
    alert->addButton(kDeleteTitle, guarded(this, [this, goodsid] { DeleteMyLikeMethod(goodsid); }));
    Alert::present(std::move(alert));
}

void MyLikeViewController::DeleteMyLikeMethod(const QString& goodsid)
{
    // The HUD shows before the post, and the success branch dismisses it after asking for the
    // first page.
    Hud::progress().show();
    XYNetworkAPI::sharedManager().postResultWithParameter(
        GoodsLikeToggle::fields(goodsid), GoodsLikeToggle::kDeleteRequest,
        [this](const JsonValue& reply) {
            // A refusal shows the service's message, cancels every request and leaves the list as
            // it is.
            if (!isNumberOne(reply[QStringLiteral("success")])) {
                XYNetworkAPI::queryFinishTip(reply);
                XYNetworkAPI::cancelAllRequest();
                return;
            }
            // The list starts again from its first page rather than dropping the row in place.
            loadProductListMethod();
            Hud::progress().dismiss();
        },
        [](const QString&) { XYNetworkAPI::cancelAllRequest(); }, this);
}
