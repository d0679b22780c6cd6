/*
 * Walks the area picker through province, city and district on one screen. Each level's rows come
 * from the service. A tap stores the chosen name in ProfileCache and loads the next level using
 * the chosen ID. The district choice stores the whole area and pops the screen. type_ and
 * selectId_ name the level being shown and its parent's ID. showRows keeps dataArray_ and the
 * table in step, and the table is built only when the first non-empty level arrives.
 */
#include "account/GetProvinceViewController.h"

#include "account/ProfileCache.h"
#include "account/SettingCell.h"
#include "kit/TableRows.h"
#include "kit/UITableViewRemoveEmptyCell.h"
#include "platform/ui/Hud.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/TableView.h"
#include "platform/ui/Window.h"
#include "service/JsonValue.h"
#include "service/ReplySuccess.h"
#include "service/XYNetworkAPI.h"

#include <QLabel>

namespace {
constexpr int kBarsHeight = 64;
} // namespace

// type_ picks the first level shown, and the title follows it.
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
    if (!isNumberOne(reply[QStringLiteral("success")])) {
        // The service's reason, and the HUD down: only the back button leaves from here.
        XYNetworkAPI::queryFinishTip(reply);
        XYNetworkAPI::cancelAllRequest();
        // The rows are cleared, so a refused level shows nothing to tap.
        showRows({});
        return;
    }
    Hud::progress().dismiss();
    showRows(AreaLevel::rows(type_, reply[QStringLiteral("data")]));
}

// The list's rows always stand for dataArray: a cell is filled from it whenever its row scrolls in.
void GetProvinceViewController::showRows(const QList<AreaItem>& rows)
{
    dataArray_ = rows;
    // An empty level builds no table. rows_ stays null until a table is built, and until then
    // reloadData is skipped.
    if (!xy_TableView_ && !dataArray_.isEmpty())
        initTableView();
    if (rows_)
        rows_->reloadData(int(dataArray_.size()));
}

void GetProvinceViewController::initTableView()
{
    const QSize screen = Window::screenSize();
    xy_TableView_ = new TableView(view());
    xy_TableView_->setObjectName(QStringLiteral("xy_TableView"));
    xy_TableView_->setGeometry(0, 0, screen.width(), screen.height() - kBarsHeight);
    xy_TableView_->setRowHeight(kRowHeight);
    UITableView::removeEmptyCellRows(xy_TableView_);
    rows_ = new TableRows(
        xy_TableView_, [](QWidget* parent) { return SettingCell::loadFromNib(parent); },
        [this](TableViewCell* cell, int row) {
            // Cells are filled by row index, so dataArray_ must match the count passed to
            // reloadData.
            static_cast<SettingCell*>(cell)->leftLbl()->setText(dataArray_.at(row).name);
        },
        [this](int row) { tableViewDidSelectRow(row); });
    xy_TableView_->show();
}

void GetProvinceViewController::tableViewDidSelectRow(int row)
{
    // Rows outside dataArray_ are ignored.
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
        // The province and city are read back from the cache rather than from province_ and city_.
        // Those two hold only names chosen on this screen, and they stay empty when the picker
        // starts at a lower level.
        ProfileCache::storeArea(ProfileCache::value(ProfileCache::kProvince),
                                ProfileCache::value(ProfileCache::kCity), district_);
        if (NavigationController* navigation = navigationController())
            navigation->popViewController(true);
        break;
    }
}

void GetProvinceViewController::showLevel(int type, qint32 selectId)
{
    // The level changes in place: new title, then empty rows, then the request, so the previous
    // level's list is not shown while the next one loads.
    type_ = type;
    selectId_ = selectId;
    setTitle(AreaLevel::title(type_));
    showRows({});
    getCityInfoMethod();
}
