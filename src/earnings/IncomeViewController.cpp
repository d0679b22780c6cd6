/*
 * Runs the income page: a table whose header holds the headline amount and whose three rows hold
 * one commission level each. viewDidLoad builds the table while model_ is still empty, then sends
 * the income request. Its reply replaces model_, and reloadData puts money0 in the header and asks
 * the rows again. Each row reads its amount through a member pointer into the model. The bar is
 * made clear in the header colour on appearing and restored on leaving.
 */
#include "earnings/IncomeViewController.h"

#include "earnings/FxBarLook.h"
#include "earnings/FxRequest.h"
#include "earnings/IncomeDetailCell.h"
#include "earnings/IncomeHeaderCell.h"
#include "kit/UITableViewRemoveEmptyCell.h"
#include "platform/foundation/ModelMapper.h"
#include "platform/ui/NavigationBar.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/TableView.h"
#include "platform/ui/Window.h"
#include "service/JsonValue.h"

#include <QLabel>

namespace {
// The header's colour, which shows through the clear bar.
const QColor kHeaderColor(233, 0, 56);
const QString kCellIdentifier = QStringLiteral("IncomeDetailCell");
// A hairline between the rows.
constexpr int kRowGap = 1;

// The fixed data of one row: its title, the model field that holds its amount, and the colour that
// amount is drawn in.
struct Level
{
    QString title;
    QString IncomeModel::*amount;
    QColor colour;
};

// Row order comes from this list, so row 0 is the first level and reads money1. No row reads
// money0, which only the header shows.
const QList<Level>& levels()
{
    static const QList<Level> all{{QStringLiteral("一级佣金"), &IncomeModel::money1, QColor(249, 93, 104)},
                                  {QStringLiteral("二级佣金"), &IncomeModel::money2, QColor(243, 228, 79)},
                                  {QStringLiteral("三级佣金"), &IncomeModel::money3, QColor(125, 198, 253)}};
    return all;
}
} // namespace

IncomeViewController::IncomeViewController()
{
    setTitle(QStringLiteral("收益统计"));
    // The header's colour shows through the clear bar.
    setExtendsUnderNavigationBar(true);
}

void IncomeViewController::viewDidLoad()
{
    ViewController::viewDidLoad();
    FxBarLook::addBackButton(*this, QStringLiteral("return-white"));
    initTableView();
    getFXInfoMethod();
}

// On screen before the reply, so that the level titles show with no amounts until it comes.
void IncomeViewController::initTableView()
{
    const QSize screen = Window::screenSize();
    table_ = new TableView(view());
    table_->setObjectName(QStringLiteral("xy_TableView"));
    table_->setGeometry(0, 0, screen.width(), screen.height());
    header_ = new IncomeHeaderCell(table_);
    // Sized to the screen width and 180 high before it becomes the table's header.
    header_->resize(screen.width(), IncomeHeaderCell::kHeight);
    table_->setTableHeaderView(header_);
    table_->setRowHeight(IncomeDetailCell::kHeight);
    table_->setSectionHeaderHeight(kRowGap);
    table_->registerClass<IncomeDetailCell>(kCellIdentifier);
    table_->setDataSource(this);
    UITableView::removeEmptyCellRows(table_);
    table_->reloadData();
    table_->show();
}

int IncomeViewController::tableViewNumberOfRowsInSection(TableView*, int)
{
    return static_cast<int>(levels().size());
}

TableViewCell* IncomeViewController::tableViewCellForRowAtIndexPath(TableView* tableView, int row)
{
    // The cast holds because initTableView registers IncomeDetailCell under kCellIdentifier.
    auto* cell =
        static_cast<IncomeDetailCell*>(tableView->dequeueReusableCellWithIdentifier(kCellIdentifier, row));
    const Level& level = levels().at(row);
    cell->leftTitleLabel()->setText(level.title);
    QPalette palette = cell->rightLabel()->palette();
    palette.setColor(QPalette::WindowText, level.colour);
    cell->rightLabel()->setPalette(palette);
    // Reads the level's field through its member pointer; for row 2 this is model_.money3.
    cell->rightLabel()->setText(model_.*level.amount);
    return cell;
}

void IncomeViewController::getFXInfoMethod()
{
    FxRequest::send(FxRequest::kIncome, this, [this](const JsonValue& data) {
        // A fresh fill replaces the whole model, then reloadData refreshes both the header and the
        // rows from it.
        model_ = ModelMapper::fill<IncomeModel>(data.raw().toObject());
        reloadData();
    });
}

void IncomeViewController::reloadData()
{
    header_->IncomeLabel()->setText(model_.money0);
    table_->reloadData();
}

void IncomeViewController::viewWillAppear(bool animated)
{
    ViewController::viewWillAppear(animated);
    FxBarLook::applyClear(*this, kHeaderColor);
}

void IncomeViewController::viewWillDisappear(bool animated)
{
    ViewController::viewWillDisappear(animated);
    FxBarLook::restore(*this);
}
