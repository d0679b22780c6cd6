#include "earnings/IncomeViewController.h"

#include "earnings/FxBarLook.h"
#include "earnings/FxRequest.h"
#include "earnings/IncomeDetailCell.h"
#include "earnings/IncomeHeaderCell.h"
#include "platform/foundation/ModelMapper.h"
#include "platform/ui/NavigationBar.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/TableView.h"
#include "platform/ui/Window.h"
#include "service/JsonValue.h"

#include <QLabel>

namespace {
struct Level
{
    QString title;
    QString IncomeModel::*amount;
    QColor colour;
};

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
    FxBarLook::applyClear(*this);
    if (NavigationController* navigation = navigationController())
        navigation->navigationBar()->setTintColor(QColor(233, 0, 56));
    FxBarLook::addBackButton(*this, QStringLiteral("return-white"));
    initTableView();
    getFXInfoMethod();
}

// On screen before the reply, so that the level titles show with no amounts until it comes.
void IncomeViewController::initTableView()
{
    const QSize screen = Window::screenSize();
    auto* table = new TableView(view());
    table->setObjectName(QStringLiteral("xy_TableView"));
    table->setGeometry(0, 0, screen.width(), screen.height());
    table->setTableFooterView(new QWidget);
    header_ = new IncomeHeaderCell(table->contentView());
    header_->setGeometry(0, 0, screen.width(), IncomeHeaderCell::kHeight);
    int top = IncomeHeaderCell::kHeight + 1;
    for (const Level& level : levels()) {
        auto* cell = new IncomeDetailCell(table->contentView());
        cell->setGeometry(0, top, screen.width(), IncomeDetailCell::kHeight);
        cell->leftTitleLabel()->setText(level.title);
        QPalette palette = cell->rightLabel()->palette();
        palette.setColor(QPalette::WindowText, level.colour);
        cell->rightLabel()->setPalette(palette);
        levels_.append(cell);
        top += IncomeDetailCell::kHeight + 1;
    }
    table->setRowsHeight(top);
    table->show();
}

void IncomeViewController::getFXInfoMethod()
{
    FxRequest::send(FxRequest::kIncome, this, [this](const JsonValue& data) {
        model_ = ModelMapper::fill<IncomeModel>(data.raw().toObject());
        reloadData();
    });
}

void IncomeViewController::reloadData()
{
    header_->IncomeLabel()->setText(model_.money0);
    for (int row = 0; row < levels_.size(); ++row)
        levels_.at(row)->rightLabel()->setText(model_.*levels().at(row).amount);
}

void IncomeViewController::viewWillDisappear(bool animated)
{
    ViewController::viewWillDisappear(animated);
    FxBarLook::restore(*this);
}
