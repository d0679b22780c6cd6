#include "account/GetProvinceViewController.h"

#include "account/ProfileCache.h"
#include "account/SettingCell.h"
#include "platform/ui/Hud.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/TableView.h"
#include "platform/ui/TapRecognizer.h"
#include "platform/ui/Window.h"
#include "service/JsonValue.h"
#include "service/ReplySuccess.h"
#include "service/XYNetworkAPI.h"

#include <QLabel>

namespace {
constexpr int kBarsHeight = 64;
} // namespace

GetProvinceViewController::GetProvinceViewController(int type) : type_(type)
{
    setTitle(AreaLevel::title(type_));
}

void GetProvinceViewController::viewDidLoad()
{
    SuperViewController::viewDidLoad();
    getCityInfoMethod();
}

void GetProvinceViewController::getCityInfoMethod()
{
    Hud::progress().show();
    XYNetworkAPI::sharedManager().postResultWithParameter(
        AreaLevel::fields(type_, selectId_), AreaLevel::requestString(type_),
        [this](const JsonValue& reply) { levelLoaded(reply); },
        [](const QString&) { XYNetworkAPI::cancelAllRequest(); }, this);
}

void GetProvinceViewController::levelLoaded(const JsonValue& reply)
{
    dataArray_.clear();
    if (!isNumberOne(reply[QStringLiteral("success")])) {
        // The service's reason, and the HUD down: only the back button leaves from here.
        XYNetworkAPI::queryFinishTip(reply);
        XYNetworkAPI::cancelAllRequest();
        return;
    }
    Hud::progress().dismiss();
    dataArray_ = AreaLevel::rows(type_, reply[QStringLiteral("data")]);
    if (dataArray_.isEmpty())
        return;
    if (!xy_TableView_)
        initTableView();
    reloadData();
}

void GetProvinceViewController::initTableView()
{
    const QSize screen = Window::screenSize();
    xy_TableView_ = new TableView(view());
    xy_TableView_->setObjectName(QStringLiteral("xy_TableView"));
    xy_TableView_->setGeometry(0, 0, screen.width(), screen.height() - kBarsHeight);
    xy_TableView_->setRowHeight(kRowHeight);
    xy_TableView_->setTableFooterView(new QWidget);
    xy_TableView_->tableFooterView()->resize(screen.width(), 0);
    xy_TableView_->show();
}

void GetProvinceViewController::reloadData()
{
    if (!xy_TableView_)
        return;
    for (SettingCell* cell : std::as_const(cells_)) {
        cell->hide();
        cell->deleteLater();
    }
    cells_.clear();
    const int width = xy_TableView_->width();
    for (qsizetype row = 0; row < dataArray_.size(); ++row) {
        SettingCell* cell = SettingCell::loadFromNib(xy_TableView_->contentView());
        cell->leftLbl()->setText(dataArray_.at(row).name);
        cell->setGeometry(0, xy_TableView_->rowsTop() + int(row) * kRowHeight, width, kRowHeight);
        cell->show();
        new TapRecognizer(cell, [this, cell] { tableViewDidSelectRow(int(cells_.indexOf(cell))); });
        cells_.append(cell);
    }
    xy_TableView_->setRowsHeight(int(dataArray_.size()) * kRowHeight);
}

void GetProvinceViewController::tableViewDidSelectRow(int row)
{
    if (row < 0 || row >= dataArray_.size())
        return;
    const AreaItem chosen = dataArray_.at(row);
    switch (type_) {
    case AreaLevel::Province:
        province_ = chosen.name;
        ProfileCache::storeAreaName(ProfileCache::kProvince, province_);
        showLevel(AreaLevel::City, chosen.id);
        break;
    case AreaLevel::City:
        city_ = chosen.name;
        ProfileCache::storeAreaName(ProfileCache::kCity, city_);
        showLevel(AreaLevel::District, chosen.id);
        break;
    default:
        district_ = chosen.name;
        ProfileCache::storeArea(ProfileCache::value(ProfileCache::kProvince),
                                ProfileCache::value(ProfileCache::kCity), district_);
        if (NavigationController* navigation = navigationController())
            navigation->popViewController(true);
        break;
    }
}

void GetProvinceViewController::showLevel(int type, qint32 selectId)
{
    type_ = type;
    selectId_ = selectId;
    setTitle(AreaLevel::title(type_));
    dataArray_.clear();
    reloadData();
    getCityInfoMethod();
}
