#pragma once

#include <QStringList>

class TableView;

// The titles of a goods list's rows, top down: the list has cells only for the rows in view, so it is
// made tall enough for all of them for the moment (scrolling down would run its load-more footer).
// A hidden list shows none.
QStringList goodsRowTitles(TableView* table);
