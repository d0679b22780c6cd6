/*
 * Checks UITableView::removeEmptyCellRows. It gives the table a white footer of zero height right
 * below its rows, so the empty space under them shows no row separators. A second call replaces
 * the footer and has the earlier one deleted.
 */
#include "kit/UITableViewRemoveEmptyCell.h"

#include "platform/ui/TableView.h"
#include "platform/ui/Window.h"
#include "support/UiTest.h"

#include <QImage>

class UITableViewRemoveEmptyCellTest : public UiTest
{
};

namespace {
// Rows of grey separator pixels at x 100 below the rows, from the top of the table's image.
int separatorLines(TableView& table, int from)
{
    const QImage image = table.grab().toImage();
    int lines = 0;
    for (int y = from; y < image.height(); ++y) {
        // Compares exact colours, so only pixel rows painted in the separator colour count.
        if (image.pixelColor(100, y) == table.separatorColor())
            ++lines;
    }
    return lines;
}
} // namespace

TEST_F(UITableViewRemoveEmptyCellTest, AFooterEndsTheEmptyRowsSeparators)
{
    TableView table(&window());
    table.setGeometry(0, 64, 375, 440);
    table.setRowsHeight(88);
    table.show();
    EXPECT_TRUE(table.showsEmptyRowSeparators());
    // One 88-high row in a 440-high table leaves 440 - 88 of empty space, with one separator per
    // default row height.
    EXPECT_EQ(separatorLines(table, 88), (440 - 88) / TableView::kDefaultRowHeight);

    UITableView::removeEmptyCellRows(&table);
    QWidget* footer = table.tableFooterView();
    ASSERT_TRUE(footer);
    // The footer starts at y 88, right below the single row, and has no height.
    EXPECT_EQ(footer->geometry(), QRect(0, 88, 375, 0));
    EXPECT_EQ(footer->palette().color(QPalette::Window), QColor(Qt::white));
    EXPECT_FALSE(table.showsEmptyRowSeparators());
    EXPECT_EQ(separatorLines(table, 88), 0);

    // A second footer replaces the first.
    QPointer<QWidget> first = footer;
    UITableView::removeEmptyCellRows(&table);
    // The replaced footer is deleted later, so the events must run before the check.
    processEvents();
    EXPECT_TRUE(first.isNull());
}
