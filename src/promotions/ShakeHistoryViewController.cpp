#include "promotions/ShakeHistoryViewController.h"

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
    if (dataArray_.isEmpty())
        Hud::progress().showInfo(kEmptyText);
    else
        Hud::progress().dismiss();
    initTableView();
    reloadData();
}

void ShakeHistoryViewController::initTableView()
{
    if (xy_TableView_)
        return;
    const QSize screen = Window::screenSize();
    xy_TableView_ = new TableView(view());
    xy_TableView_->setObjectName(QStringLiteral("xy_TableView"));
    xy_TableView_->setGeometry(0, 0, screen.width(), screen.height() - kBarsHeight);
    xy_TableView_->setRowHeight(ShakeHistoryCell::kHeight);
    // No separators: each row draws its own line.
    xy_TableView_->setTableFooterView(new QWidget);
    xy_TableView_->tableFooterView()->resize(screen.width(), 0);
    xy_TableView_->show();
}

ShakeHistoryCell* ShakeHistoryViewController::cellAt(int row) const
{
    return row >= 0 && row < rows_.size() ? rows_.at(row).data() : nullptr;
}

void ShakeHistoryViewController::reloadData()
{
    for (const QPointer<ShakeHistoryCell>& cell : std::as_const(rows_)) {
        if (cell) {
            cell->hide();
            cell->deleteLater();
        }
    }
    rows_.clear();
    const int height = xy_TableView_->rowHeight();
    for (int row = 0; row < dataArray_.size(); ++row) {
        ShakeHistoryCell* cell = ShakeHistoryCell::loadFromNib(xy_TableView_->contentView());
        cell->leftLable()->setText(dataArray_.at(row).info);
        cell->rightLable()->setText(dataArray_.at(row).time);
        cell->setGeometry(0, xy_TableView_->rowsTop() + row * height, xy_TableView_->width(), height);
        cell->show();
        rows_.append(cell);
    }
    xy_TableView_->setRowsHeight(static_cast<int>(dataArray_.size()) * height);
}
