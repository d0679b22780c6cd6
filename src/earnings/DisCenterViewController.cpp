/*
 * Runs the distribution centre screen. viewDidLoad styles the bar, builds a hidden table holding
 * the header cell and the menu cell, and requests the centre data. A successful reply fills
 * model_, hands it to the header and reveals the table. Menu taps arrive through OnTapFXMenuView
 * and header buttons through ButtonClickMethod, and each becomes a pushed screen. The bar is made
 * clear on each appearance and restored on each disappearance.
 */
#include "earnings/DisCenterViewController.h"

#include "earnings/DisCenterFirstCell.h"
#include "earnings/FXDrawViewController.h"
#include "earnings/FXOrderNavViewController.h"
#include "earnings/FXQRCodeViewController.h"
#include "earnings/FxBarLook.h"
#include "earnings/FxRequest.h"
#include "earnings/IncomeViewController.h"
#include "earnings/MyCommissionViewController.h"
#include "earnings/MyTeamViewController.h"
#include "earnings/QuickMenuCell.h"
#include "kit/UINavigationBarBackground.h"
#include "platform/foundation/ModelMapper.h"
#include "platform/ui/NavigationBar.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/TableView.h"
#include "platform/ui/Window.h"
#include "service/JsonValue.h"

namespace {
// The header's colour, which shows through the clear bar.
const QColor kHeaderColor(242, 21, 72);
// The gap in points between the header cell and the menu cell.
constexpr int kSectionGap = 10;
} // namespace

DisCenterViewController::DisCenterViewController()
{
    setTitle(QStringLiteral("分销中心"));
    // The header's colour shows through the clear bar.
    setExtendsUnderNavigationBar(true);
}

void DisCenterViewController::viewDidLoad()
{
    ViewController::viewDidLoad();
    FxBarLook::addBackButton(*this, QStringLiteral("return-white"));
    FxBarLook::addBarBackdrop(*this, kHeaderColor);
    // The table must exist before the request, since the reply writes to header_ and
    // xy_TableView_.
    initTableView();
    getFXInfoMethod();
}

// Put on screen by the first reply that succeeds; until then the screen stays white.
void DisCenterViewController::initTableView()
{
    const QSize screen = Window::screenSize();
    xy_TableView_ = new TableView(view());
    xy_TableView_->setObjectName(QStringLiteral("xy_TableView"));
    xy_TableView_->setGeometry(0, 0, screen.width(), screen.height());
    xy_TableView_->setTableFooterView(new QWidget);
    // this is passed as the header's ButtonClickDelegate, and the header is parented to the
    // table's content view.
    header_ = new DisCenterFirstCell(this, xy_TableView_->contentView());
    header_->setGeometry(0, 0, screen.width(), DisCenterFirstCell::kHeight);
    auto* menu = new QuickMenuCell(this, xy_TableView_->contentView());
    // The menu starts 10 points below the 263-point header, at y 273, and reports its taps to this
    // screen.
    menu->setGeometry(0, DisCenterFirstCell::kHeight + kSectionGap, screen.width(), QuickMenuCell::kHeight);
    // The whole stacked height: 263 + 10 + QuickMenuCell::kHeight.
    xy_TableView_->setRowsHeight(DisCenterFirstCell::kHeight + kSectionGap + QuickMenuCell::kHeight);
    xy_TableView_->hide();
}

void DisCenterViewController::getFXInfoMethod()
{
    // this is passed as the request's owner. Each successful reply replaces model_ whole.
    FxRequest::send(FxRequest::kCentre, this, [this](const JsonValue& data) {
        model_ = ModelMapper::fill<FXCenterInfoModel>(data.raw().toObject());
        header_->setModel(model_);
        xy_TableView_->show();
    });
}

void DisCenterViewController::OnTapFXMenuView(int index)
{
    // Indexes outside 0 to 3 do nothing.
    switch (index) {
    case 0:
        push(std::make_unique<IncomeViewController>());
        break;
    case 1:
        push(std::make_unique<MyTeamViewController>());
        break;
    case 2:
        push(std::make_unique<FXOrderNavViewController>());
        break;
    case 3:
        push(std::make_unique<FXQRCodeViewController>());
        break;
    default:
        break;
    }
}

void DisCenterViewController::ButtonClickMethod(int tag)
{
    // Any tag other than 1 or 2 is ignored.
    if (tag == 1)
        push(std::make_unique<MyCommissionViewController>());
    else if (tag == 2)
        push(std::make_unique<FXDrawViewController>());
}

void DisCenterViewController::push(std::unique_ptr<ViewController> screen)
{
    // Outside a navigation controller nothing is pushed, and the unique_ptr destroys the new
    // screen when push returns.
    if (NavigationController* navigation = navigationController())
        navigation->pushViewController(std::move(screen), true);
}

void DisCenterViewController::viewWillAppear(bool animated)
{
    ViewController::viewWillAppear(animated);
    // Paired with the restore in viewWillDisappear, so the clear bar holds only while this screen
    // shows.
    FxBarLook::applyClear(*this, kHeaderColor);
}

void DisCenterViewController::viewWillDisappear(bool animated)
{
    ViewController::viewWillDisappear(animated);
    FxBarLook::restore(*this);
    // The 我的 tab colours the bar with an overlay of its own.
    if (NavigationController* navigation = navigationController())
        UINavigationBar::cnReset(navigation->navigationBar());
}
