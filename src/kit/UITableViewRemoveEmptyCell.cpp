#include "kit/UITableViewRemoveEmptyCell.h"

#include "platform/ui/TableView.h"
#include "platform/ui/Window.h"

namespace UITableView {

void removeEmptyCellRows(TableView* table)
{
    auto* footer = new QWidget(table);
    footer->setAutoFillBackground(true);
    QPalette palette = footer->palette();
    palette.setColor(QPalette::Window, Qt::white);
    footer->setPalette(palette);
    // A tenth of a point high on the phone, which whole points round to nothing.
    footer->setGeometry(0, 0, Window::screenSize().width(), 0);
    table->setTableFooterView(footer);
}

} // namespace UITableView
