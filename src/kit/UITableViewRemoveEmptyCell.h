#pragma once

class TableView;

namespace UITableView {

// Ends the list with an empty white footer, so that no separators show below the last row.
void removeEmptyCellRows(TableView* table);

} // namespace UITableView
