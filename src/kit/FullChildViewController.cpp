/*
 * A demo child screen: a random background colour under a table of kRowCount text rows, each
 * showing the screen's title and its row number. viewDidLoad builds the table; viewWillAppear
 * resets its size, inset and scroll position and reloads it before each showing; the destructor
 * unregisters from notifications.
 */
#include "kit/FullChildViewController.h"

#include "kit/TextRows.h"
#include "platform/foundation/NotificationCenter.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/TableView.h"

#include <QRandomGenerator>

FullChildViewController::~FullChildViewController()
{
    // Removes every observation registered for this object, so none reaches it after destruction.
    NotificationCenter::defaultCenter().removeObserver(this);
}

void FullChildViewController::viewDidLoad()
{
    QRandomGenerator* random = QRandomGenerator::global();
    // Each component lies in 0..255, so each load gets its own colour.
    backgroundColor_ = QColor(random->bounded(256), random->bounded(256), random->bounded(256));
    view()->setAutoFillBackground(true);
    QPalette palette = view()->palette();
    palette.setColor(QPalette::Window, backgroundColor_);
    view()->setPalette(palette);

    // The view reaches under the navigation bar; the top inset set in viewWillAppear keeps the
    // first row clear of it.
    setExtendsUnderNavigationBar(true);
    tableView_ = new TableView(view());
    tableView_->setObjectName(QStringLiteral("tableView"));
    tableView_->setGeometry(view()->rect());
    tableView_->setBackgroundColor(backgroundColor_);
    rows_ = new TextRows(tableView_, QStringLiteral("cell"), kRowCount,
                         [this](int row) { return QStringLiteral("%1 : %2").arg(title()).arg(row); });
    tableView_->show();
}

void FullChildViewController::viewWillAppear(bool animated)
{
    ViewController::viewWillAppear(animated);
    tableView_->setGeometry(view()->rect());
    // The top inset applies only inside a navigation controller, the only case with a bar to
    // clear.
    tableView_->setContentInset(QMargins(0, navigationController() ? kTopInset : 0, 0, 0));
    // Scrolls to the top, allowing for the inset just set.
    tableView_->setContentOffset(tableView_->minimumContentOffset());
    rows_->reloadData();
}
