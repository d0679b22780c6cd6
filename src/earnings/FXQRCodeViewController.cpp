/*
 * Builds "我的二维码" as a hidden table of three fixed rows: link, QR code and share tiles. The table
 * is filled from the qrcode request and shown once the reply arrives. The share info is fetched
 * alongside. A tap on a tile shares the promotion link through the platform at that index.
 */
#include "earnings/FXQRCodeViewController.h"

#include "earnings/CodeFootCell.h"
#include "earnings/CodeHeaderCell.h"
#include "earnings/CodeMidCell.h"
#include "earnings/CommissionFootView.h"
#include "earnings/FxRequest.h"
#include "kit/ShareComposer.h"
#include "platform/foundation/ModelMapper.h"
#include "platform/foundation/UserDefaults.h"
#include "platform/ui/NavigationBar.h"
#include "platform/ui/TableView.h"
#include "platform/ui/Window.h"
#include "service/JsonValue.h"
#include "service/ServerSettings.h"

#include <algorithm>

FXQRCodeViewController::FXQRCodeViewController()
{
    setTitle(QStringLiteral("我的二维码"));
}

QString FXQRCodeViewController::defaultShareText()
{
    // The app's display name comes from the user defaults and goes into the welcome text.
    return QStringLiteral("欢迎成为%1的分销商")
        .arg(UserDefaults::standardUserDefaults().stringForKey(ServerSettings::kAppDisplayName));
}

void FXQRCodeViewController::viewDidLoad()
{
    SuperViewController::viewDidLoad();
    initTableView();
    // This runs after initTableView because the reply handler writes into the cells made there.
    getFXInfoMethod();
    ShareComposer::fetchShareInfo(this);
}

void FXQRCodeViewController::initTableView()
{
    const QSize screen = Window::screenSize();
    xy_TableView_ = new TableView(view());
    xy_TableView_->setObjectName(QStringLiteral("xy_TableView"));
    // The table's height is the screen less the navigation bar.
    xy_TableView_->setGeometry(0, 0, screen.width(), screen.height() - NavigationBar::kHeight);
    xy_TableView_->setTableFooterView(new QWidget);
    xy_TableView_->tableFooterView()->resize(screen.width(), 0);
    QWidget* content = xy_TableView_->contentView();
    headerCell_ = new CodeHeaderCell(content);
    midCell_ = new CodeMidCell(content);
    footCell_ = new CodeFootCell(this, content);
    // On a short screen the code's row gives up height, so that the share row is in view too.
    const int codeHeight = std::min(CodeMidCell::kHeight, xy_TableView_->height() - CodeHeaderCell::kHeight -
                                                              CodeFootCell::kHeight);
    const std::pair<QWidget*, int> rows[] = {
        {headerCell_, CodeHeaderCell::kHeight}, {midCell_, codeHeight}, {footCell_, CodeFootCell::kHeight}};
    // Each row is stacked from rowsTop, and its top is advanced by its height. The span of the
    // rows is then handed to the table as its total height.
    int top = xy_TableView_->rowsTop();
    for (const auto& [cell, height] : rows) {
        cell->setGeometry(0, top, screen.width(), height);
        top += height;
    }
    xy_TableView_->setRowsHeight(top - xy_TableView_->rowsTop());
    // The table stays hidden until showModel, so no empty link or code shows while the request is
    // under way.
    xy_TableView_->hide();
}

void FXQRCodeViewController::getFXInfoMethod()
{
    FxRequest::send(kQrCodeRequest, this, [this](const JsonValue& data) {
        // A reply without the expected keys leaves those fields at their defaults, which are then
        // shown as they are.
        model_ = ModelMapper::fill<FXCodeModel>(data.raw().toObject());
        showModel();
    });
}

void FXQRCodeViewController::showModel()
{
    headerCell_->setUrl(model_.tg_url);
    midCell_->setCodeUrl(model_.qrcode_url);
    xy_TableView_->show();
}

void FXQRCodeViewController::OnTapFXMenuView(int index)
{
    const QStringList& platforms = CommissionFootView::platforms();
    // An index outside the platform list ends the call with no share.
    if (index < 0 || index >= platforms.size())
        return;
    // The share carries the promotion link, the default text and the single chosen platform.
    ShareComposer::present(this, {model_.tg_url, defaultShareText(), {platforms.at(index)}});
}
