/*
 * Tests TableView in two setups. In the first, a fixed 400-point block of rows stands in for data,
 * and header and footer views set the content size: header height plus rows plus footer height,
 * with the rows starting below the header. In the second, the fixture is itself the data source
 * and delegate for 10,000 single-row sections of 60 points: a 10-point section header, then a
 * 50-point cell. Cells come from a registered factory and are recycled through prepareForReuse.
 * These tests check which rows have cells at a given offset, how many cells are ever built,
 * reloads with new counts and heights, and how taps turn into selections.
 */
#include "platform/ui/TableView.h"

#include "platform/ui/TableViewCell.h"
#include "platform/ui/TableViewDataSource.h"
#include "platform/ui/TableViewDelegate.h"
#include "platform/ui/Window.h"
#include "support/UiTest.h"

#include <QLabel>
#include <QPointer>
#include <QPushButton>

namespace {
// A view of that height for the table to adopt.
QWidget* block(QWidget* table, int height)
{
    // The table reparents a header into its content view.
    auto* view = new QWidget(table);
    // The width of 10 is not kept; the table stretches the view to its own 375.
    view->resize(10, height);
    return view;
}
} // namespace

// A list of 400 points of rows in a frame of 300 under the window's bars.
class TableViewTest : public UiTest
{
protected:
    void SetUp() override
    {
        UiTest::SetUp();
        table_ = new TableView(&window());
        // The frame starts at y = 64, under the window's bars, and is 300 high.
        table_->setGeometry(0, 64, 375, 300);
        // With no data source, the rows are just a 400-point block.
        table_->setRowsHeight(400);
        table_->show();
    }

    TableView* table_ = nullptr;
};

TEST_F(TableViewTest, AHeaderSitsAboveTheRowsAndScrollsWithThem)
{
    QWidget* header = block(table_, 120);
    table_->setTableHeaderView(header);
    table_->setTableFooterView(block(table_, 30));

    EXPECT_EQ(header->parentWidget(), table_->contentView());
    EXPECT_EQ(header->geometry(), QRect(0, 0, 375, 120)) << "as wide as the list, as high as it was";
    EXPECT_EQ(table_->rowsTop(), 120);
    // 120 + 400 = 520.
    EXPECT_EQ(table_->tableFooterView()->y(), 120 + 400);
    // 120 + 400 + 30 = 550.
    EXPECT_EQ(table_->contentSize(), QSize(375, 120 + 400 + 30));

    table_->setContentOffset(QPoint(0, 100));
    // Scrolling by 100 carries the header 100 above the table's top.
    EXPECT_EQ(header->mapTo(table_, QPoint(0, 0)), QPoint(0, -100));
}

TEST_F(TableViewTest, AHeaderThatChangesItsHeightMovesWhatFollows)
{
    QWidget* header = block(table_, 120);
    table_->setTableHeaderView(header);
    table_->setTableFooterView(block(table_, 30));

    // A resize alone lays the list out again: rows at 200, footer at 200 + 400, total 630.
    header->resize(header->width(), 200);
    EXPECT_EQ(table_->rowsTop(), 200);
    EXPECT_EQ(table_->tableFooterView()->y(), 600);
    EXPECT_EQ(table_->contentSize().height(), 630);

    // The footer grows by 20, so the content grows to 650.
    table_->tableFooterView()->resize(375, 50);
    EXPECT_EQ(table_->contentSize().height(), 650);
}

TEST_F(TableViewTest, ANewHeaderReplacesTheOldOneAndNoneLeavesTheRowsAtTheTop)
{
    QPointer<QWidget> first = block(table_, 120);
    table_->setTableHeaderView(first);
    // The replaced header is deleted later, so the QPointer is checked after processEvents.
    table_->setTableHeaderView(block(table_, 60));
    processEvents();
    EXPECT_TRUE(first.isNull());
    EXPECT_EQ(table_->rowsTop(), 60);

    table_->setTableHeaderView(nullptr);
    processEvents();
    EXPECT_EQ(table_->tableHeaderView(), nullptr);
    EXPECT_EQ(table_->rowsTop(), 0);
    // Only the rows are left, since no footer was set.
    EXPECT_EQ(table_->contentSize().height(), 400);
}

// A bare `new QWidget` footer, as lists add to hide the separators of empty rows, is 0 high: the
// content ends at the last row.
TEST_F(TableViewTest, AFooterViewNeverSizedEndsTheListAtItsLastRow)
{
    // The table adopts a parentless widget.
    table_->setTableFooterView(new QWidget);
    EXPECT_EQ(table_->tableFooterView()->height(), 0);
    EXPECT_EQ(table_->contentSize().height(), 400);
    // Having a footer, even a 0-high one, turns the separators of empty rows off.
    EXPECT_FALSE(table_->showsEmptyRowSeparators());
}

namespace {
// A row with a title label and a button of its own.
class TitleCell : public TableViewCell
{
public:
    explicit TitleCell(QWidget* parent)
        : TableViewCell({}, parent), title(new QLabel(contentView())),
          button(new QPushButton(QStringLiteral("go"), contentView()))
    {
        title->setGeometry(10, 5, 200, 20);
        button->setGeometry(300, 5, 40, 20);
    }

    // A recycled cell loses its title here, so the text it shows always comes from
    // cellForRowAtIndexPath.
    void prepareForReuse() override
    {
        ++reuses;
        title->clear();
    }

    QLabel* title;
    QPushButton* button;
    // Being static, the counter outlives each test, so SetUp resets it.
    static inline int reuses = 0;
};
} // namespace

// 10,000 rows of 50 points, each in a section of its own with 10 points above it, in a frame of 300.
class TableViewDataSourceTest : public UiTest, public TableViewDataSource, public TableViewDelegate
{
protected:
    void SetUp() override
    {
        UiTest::SetUp();
        TitleCell::reuses = 0;
        table = new TableView(&window());
        table->setGeometry(0, 64, 375, 300);
        table->setRowHeight(50);
        table->setSectionHeaderHeight(10);
        // Counts cells built, to compare with reuses.
        table->registerCell(QStringLiteral("cell"), [this](QWidget* parent) {
            ++built;
            return new TitleCell(parent);
        });
        table->setDataSource(this);
        table->setDelegate(this);
        // With no settle time, scrollToRowAtIndexPath has already landed when the offset is read.
        table->setSettleDurationMs(0);
        table->show();
        table->reloadData();
        processEvents();
    }

    // Read again at each reloadData, so tests change rowCount and then reload.
    int tableViewNumberOfRowsInSection(TableView*, int) override { return rowCount; }

    TableViewCell* tableViewCellForRowAtIndexPath(TableView* tableView, int row) override
    {
        // The only registered factory builds TitleCells, which the static_cast relies on.
        auto* cell = static_cast<TitleCell*>(
            tableView->dequeueReusableCellWithIdentifier(QStringLiteral("cell"), row));
        cell->title->setText(QStringLiteral("订单%1").arg(row));
        return cell;
    }

    int tableViewHeightForRowAtIndexPath(TableView* tableView, int row) override
    {
        // tallRow of -1 matches no row; a 200-high row makes its section 210.
        return row == tallRow ? 200 : tableView->rowHeight();
    }

    void tableViewDidSelectRowAtIndexPath(TableView*, int row) override { selected.append(row); }

    TitleCell* cell(int row) const { return static_cast<TitleCell*>(table->cellForRowAtIndexPath(row)); }

    static QList<int> range(int first, int last)
    {
        QList<int> rows;
        for (int row = first; row <= last; ++row)
            rows.append(row);
        return rows;
    }

    TableView* table = nullptr;
    int rowCount = 10000;
    int tallRow = -1;
    int built = 0;
    QList<int> selected;
};

TEST_F(TableViewDataSourceTest, OnlyTheRowsInViewHaveCellsEachAtItsFrame)
{
    // 10,000 sections of 10 + 50 points.
    EXPECT_EQ(table->contentSize().height(), 10000 * 60);
    struct Case
    {
        int offset;
        QList<int> rows;
    };
    // Row n's section starts at 60n, its cell at 60n + 10.
    for (const Case& c : {Case{0, range(0, 4)}, Case{65, range(1, 6)}, Case{300000, range(5000, 5004)},
                          Case{table->maximumContentOffset().y(), range(9995, 9999)}, Case{0, range(0, 4)}}) {
        // At offset 300000 the frame runs from 300000 to 300300, which holds the cells of rows
        // 5000 (300010 to 300060) through 5004 (300250 to 300300).
        SCOPED_TRACE(c.offset);
        table->setContentOffset(QPoint(0, c.offset));
        ASSERT_EQ(table->indexPathsForVisibleRows(), c.rows);
        for (int row : c.rows) {
            EXPECT_TRUE(cell(row)->isVisible());
            EXPECT_EQ(cell(row)->geometry(), QRect(0, 60 * row + 10, 375, 50));
            EXPECT_EQ(cell(row)->title->text(), QStringLiteral("订单%1").arg(row));
            EXPECT_EQ(table->indexPathForCell(cell(row)), row);
        }
    }
    // The five or six visible rows plus a spare or two.
    EXPECT_LE(table->contentView()->findChildren<TitleCell*>().size(), 7)
        << "a screenful, never a card per row";
}

TEST_F(TableViewDataSourceTest, CellsScrollingOutAreReusedForTheRowsScrollingIn)
{
    // 241 steps scroll through 100 rows of 60 points, which must be served by recycling.
    for (int y = 0; y <= 6000; y += 25)
        table->setContentOffset(QPoint(0, y));
    EXPECT_LE(built, 7);
    EXPECT_GE(TitleCell::reuses, 95);
    // A cell waiting out of sight may stay shown; nothing of it shows.
    for (TitleCell* shown : table->contentView()->findChildren<TitleCell*>())
        EXPECT_EQ(!shown->visibleRegion().isEmpty(), table->visibleCells().contains(shown));
}

TEST_F(TableViewDataSourceTest, ReloadAsksAgainForTheCountAndTheHeights)
{
    rowCount = 3;
    tallRow = 1;
    table->setTableHeaderView(block(table, 100));
    table->setTableFooterView(new QWidget);
    table->reloadData();
    EXPECT_EQ(table->numberOfRowsInSection(), 3);
    // Header 100, row 0 at 60, tall row 1 at 210, row 2 at 60; the bare footer adds 0.
    EXPECT_EQ(table->contentSize().height(), 100 + 60 + 210 + 60);
    // Row 2's cell sits below its section header: 100 + 60 + 210 + 10 = 380.
    EXPECT_EQ(table->rectForRowAtIndexPath(2), QRect(0, 100 + 60 + 210 + 10, 375, 50));
    // 380 is past the 300-point frame.
    EXPECT_EQ(table->indexPathsForVisibleRows(), range(0, 1)) << "the third starts below the frame";

    // With no rows, cells already built may stay as children but show nothing.
    rowCount = 0;
    table->reloadData();
    EXPECT_TRUE(table->visibleCells().isEmpty());
    for (TitleCell* shown : table->contentView()->findChildren<TitleCell*>())
        EXPECT_TRUE(shown->visibleRegion().isEmpty());
}

TEST_F(TableViewDataSourceTest, ATapOnARowSelectsItWhileItsButtonKeepsItsOwnTaps)
{
    table->scrollToRowAtIndexPath(20);
    // The offset lands at row 20's section top, 60 × 20, not at its cell.
    EXPECT_EQ(table->contentOffset(), QPoint(0, 20 * 60));

    // A tap on the title label still selects the row.
    ASSERT_TRUE(tap(cell(21)->title));
    ASSERT_TRUE(tap(cell(22)));
    table->setContentOffset(QPoint(0, 0));
    int presses = 0;
    QObject::connect(cell(0)->button, &QPushButton::clicked, [&presses] { ++presses; });
    ASSERT_TRUE(tap(cell(0)->button));

    // The button's tap selects nothing; only the rows tapped elsewhere are reported.
    EXPECT_EQ(selected, (QList<int>{21, 22}));
    EXPECT_EQ(presses, 1);
}
