/*
 * Builds a table of TextRows filling the view when the view first loads, and writes a tapped row
 * number to the log. Each appearance resizes the table to the view and reloads the rows.
 */
#include "kit/XMGSocialViewController.h"

#include "kit/TextRows.h"
#include "platform/foundation/Log.h"
#include "platform/ui/TableView.h"

void XMGSocialViewController::viewDidLoad()
{
    tableView_ = new TableView(view());
    tableView_->setObjectName(QStringLiteral("tableView"));
    tableView_->setGeometry(view()->rect());
    tableView_->setShowsHorizontalScrollIndicator(false);
    tableView_->setShowsVerticalScrollIndicator(false);
    rows_ = new TextRows(tableView_, QStringLiteral("social"), kRowCount,
                         [this](int row) { return QStringLiteral("%1 - %2").arg(title()).arg(row); });
    rows_->setSelectionBlock([](int row) { Log::write(QStringLiteral("di %1").arg(row)); });
    tableView_->show();
    Log::write(QString::asprintf("XMGSocialViewController - %f %f %f", 0.4, 0.6, 0.7));
}

void XMGSocialViewController::viewWillAppear(bool animated)
{
    ViewController::viewWillAppear(animated);
    // The view may have been resized since it loaded, so the table's frame is set again before
    // reloading.
    tableView_->setGeometry(view()->rect());
    rows_->reloadData();
}
