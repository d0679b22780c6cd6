/*
 * Runs the commission page: a full-screen table whose content view holds a summary cell and two
 * fixed rows, placed by hand. The table stays hidden until the commissions request succeeds. The
 * reply then fills model_ and hands it to the summary before the table is shown. Taps on the two
 * rows go through tableViewDidSelectRow as section 1 and open the Alipay binding scene or the
 * rules web page. The bar is clear in the header colour while the page is visible.
 */
#include "earnings/MyCommissionViewController.h"

#include "earnings/CommissionCell.h"
#include "earnings/FxBarLook.h"
#include "earnings/FxRequest.h"
#include "earnings/FxScenes.h"
#include "earnings/MyCommissonSecondCell.h"
#include "kit/SharedScenes.h"
#include "kit/secondViewController.h"
#include "platform/foundation/ModelMapper.h"
#include "platform/ui/ImageLibrary.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/NavigationBar.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/TableView.h"
#include "platform/ui/TapRecognizer.h"
#include "platform/ui/Window.h"
#include "service/JsonValue.h"
#include "service/ServiceConfig.h"

#include <QLabel>

namespace {
// The header's colour, which shows through the clear bar.
const QColor kHeaderColor(233, 0, 56);
constexpr int kSectionGap = 10;

// One fixed row: the library name of its icon and the title shown beside it.
struct Row
{
    QString icon;
    QString title;
};

const QList<Row>& rows()
{
    static const QList<Row> all{{QStringLiteral("apliy"), QStringLiteral("我的支付宝")},
                                {QStringLiteral("rule"), QStringLiteral("规则说明")}};
    return all;
}
} // namespace

MyCommissionViewController::MyCommissionViewController()
{
    setTitle(QStringLiteral("我的佣金"));
    // The header's colour shows through the clear bar.
    setExtendsUnderNavigationBar(true);
}

void MyCommissionViewController::viewDidLoad()
{
    ViewController::viewDidLoad();
    FxBarLook::addBackButton(*this, QStringLiteral("return-white"));
    FxBarLook::addBarBackdrop(*this, kHeaderColor);
    initTableView();
    getFXInfoMethod();
}

// Put on screen by the first reply that succeeds.
void MyCommissionViewController::initTableView()
{
    const QSize screen = Window::screenSize();
    xy_TableView_ = new TableView(view());
    xy_TableView_->setObjectName(QStringLiteral("xy_TableView"));
    xy_TableView_->setGeometry(0, 0, screen.width(), screen.height());
    xy_TableView_->setTableFooterView(new QWidget);
    // Placed straight into the table's content view at absolute positions; this page sets no data
    // source for the table.
    summary_ = new CommissionCell(xy_TableView_->contentView());
    summary_->setGeometry(0, 0, screen.width(), CommissionCell::kHeight);
    // The rows start below the summary after a 10-pixel gap, and each one sits under the one
    // before.
    int top = CommissionCell::kHeight + kSectionGap;
    for (int row = 0; row < rows().size(); ++row) {
        auto* cell = new MyCommissonSecondCell(xy_TableView_->contentView());
        cell->setGeometry(0, top, screen.width(), MyCommissonSecondCell::kHeight);
        cell->leftImg()->setImage(ImageLibrary::named(rows().at(row).icon));
        cell->leftTitle()->setText(rows().at(row).title);
        // Each row's tap carries its own index and passes section 1, the only section
        // tableViewDidSelectRow acts on.
        new TapRecognizer(cell, [this, row] { tableViewDidSelectRow(1, row); });
        top += MyCommissonSecondCell::kHeight;
    }
    // Sets the height the rows take up. For a summary of height h and two rows of height r this is
    // h + 10 + 2r + 10.
    xy_TableView_->setRowsHeight(top + kSectionGap);
    xy_TableView_->hide();
}

void MyCommissionViewController::getFXInfoMethod()
{
    FxRequest::send(FxRequest::kCommissions, this, [this](const JsonValue& data) {
        model_ = ModelMapper::fill<CommissionsModel>(data.raw().toObject());
        summary_->setModel(model_);
        xy_TableView_->show();
    });
}

// Row 0 opens the Alipay binding scene and row 1 the distribution rules page. Any other section or
// row does nothing.
void MyCommissionViewController::tableViewDidSelectRow(int section, int row)
{
    if (section != 1)
        return;
    if (row == 0) {
        pushCodeScene(*this, SharedScenes::kAlipayBindingScene);
    } else if (row == 1) {
        auto rules = std::make_unique<secondViewController>();
        rules->setUrl(kServiceBaseURL() + QStringLiteral("mod=wap&act=help&ctrl=fenxiao"));
        // Pushed only when there is a navigation controller. Otherwise rules is destroyed when it
        // leaves scope.
        if (NavigationController* navigation = navigationController())
            navigation->pushViewController(std::move(rules), true);
    }
}

void MyCommissionViewController::viewWillAppear(bool animated)
{
    ViewController::viewWillAppear(animated);
    FxBarLook::applyClear(*this, kHeaderColor);
}

void MyCommissionViewController::viewWillDisappear(bool animated)
{
    ViewController::viewWillDisappear(animated);
    FxBarLook::restore(*this);
}
