/*
 * Loads the user's shake records with one signed request carrying the login token. It builds the
 * table on the first successful reply and serves its rows from dataArray_. A refused reply shows
 * the service's tip and cancels every pending request, while a failed one only cancels.
 * showRecords replaces the whole list each time and reloads.
 */
#include "promotions/ShakeHistoryViewController.h"

#include "kit/UITableViewRemoveEmptyCell.h"
#include "platform/foundation/ModelMapper.h"
#include "platform/ui/Hud.h"
#include "platform/ui/TableView.h"
#include "platform/ui/Window.h"
#include "promotions/ShakeHistoryCell.h"
#include "service/JsonValue.h"
#include "service/LoginToken.h"
#include "service/ReplySuccess.h"
#include "service/Times.h"
#include "service/XYNetworkAPI.h"

#include <QLabel>

namespace {
constexpr int kBarsHeight = 64;
const QString kCellIdentifier = QStringLiteral("ShakeHistoryCell");
} // namespace

void ShakeHistoryViewController::viewDidLoad()
{
    SuperViewController::viewDidLoad();
    setTitle(QStringLiteral("摇奖记录"));
    loadProductListMethod();
}

void ShakeHistoryViewController::loadProductListMethod()
{
    Hud::progress().show();
    XYNetworkAPI::sharedManager().postResultWithParameter(
        Times::signedFields({{QStringLiteral("token"), LoginToken::read()}}), kRequest,
        [this](const JsonValue& reply) {
            // Here success means "success" is the number 1, unlike the flash sale replies, which
            // want the text "1".
            if (!isNumberOne(reply[QStringLiteral("success")])) {
                XYNetworkAPI::queryFinishTip(reply);
                XYNetworkAPI::cancelAllRequest();
                return;
            }
            showRecords(reply[QStringLiteral("data")]);
        },
        [](const QString&) { XYNetworkAPI::cancelAllRequest(); }, this);
}

void ShakeHistoryViewController::showRecords(const JsonValue& data)
{
    dataArray_ = ModelMapper::listFrom<ShakehistoryModel>(data.raw());
    // An empty list leaves an info message up in place of the progress, and the empty table is
    // still built.
    if (dataArray_.isEmpty())
        Hud::progress().showInfo(kEmptyText);
    else
        Hud::progress().dismiss();
    initTableView();
    xy_TableView_->reloadData();
}

void ShakeHistoryViewController::initTableView()
{
    // Built once; later calls keep the existing table.
    if (xy_TableView_)
        return;
    const QSize screen = Window::screenSize();
    xy_TableView_ = new TableView(view());
    xy_TableView_->setObjectName(QStringLiteral("xy_TableView"));
    // Full screen width, and the screen's height less kBarsHeight.
    xy_TableView_->setGeometry(0, 0, screen.width(), screen.height() - kBarsHeight);
    xy_TableView_->setRowHeight(ShakeHistoryCell::kHeight);
    xy_TableView_->registerCell(kCellIdentifier,
                                [](QWidget* parent) { return ShakeHistoryCell::loadFromNib(parent); });
    xy_TableView_->setDataSource(this);
    // No separators: each row draws its own line.
    UITableView::removeEmptyCellRows(xy_TableView_);
    xy_TableView_->show();
}

ShakeHistoryCell* ShakeHistoryViewController::cellAt(int row) const
{
    return xy_TableView_ ? static_cast<ShakeHistoryCell*>(xy_TableView_->cellForRowAtIndexPath(row))
                         : nullptr;
}

int ShakeHistoryViewController::tableViewNumberOfRowsInSection(TableView*, int)
{
    return static_cast<int>(dataArray_.size());
}

TableViewCell* ShakeHistoryViewController::tableViewCellForRowAtIndexPath(TableView* tableView, int row)
{
    auto* cell =
        static_cast<ShakeHistoryCell*>(tableView->dequeueReusableCellWithIdentifier(kCellIdentifier, row));
    cell->leftLable()->setText(dataArray_.at(row).info);
    cell->rightLable()->setText(dataArray_.at(row).time);
    return cell;
}
