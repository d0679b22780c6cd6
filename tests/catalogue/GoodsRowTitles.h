#pragma once

#include <QStringList>

class TableView;

// The titles of a goods list's rows, top down, as the user reads them scrolling through the whole
// list (it has cells only for the rows in view). Leaves the list scrolled where it was; a hidden list
// shows none.
QStringList goodsRowTitles(TableView* table);
