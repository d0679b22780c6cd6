#include "platform/ui/TableView.h"

#include "platform/ui/Window.h"
#include "support/UiTest.h"

#include <QPointer>

namespace {
// A view of that height for the table to adopt.
QWidget* block(QWidget* table, int height)
{
    auto* view = new QWidget(table);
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
        table_->setGeometry(0, 64, 375, 300);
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
    EXPECT_EQ(table_->tableFooterView()->y(), 120 + 400);
    EXPECT_EQ(table_->contentSize(), QSize(375, 120 + 400 + 30));

    table_->setContentOffset(QPoint(0, 100));
    EXPECT_EQ(header->mapTo(table_, QPoint(0, 0)), QPoint(0, -100));
}

TEST_F(TableViewTest, AHeaderThatChangesItsHeightMovesWhatFollows)
{
    QWidget* header = block(table_, 120);
    table_->setTableHeaderView(header);
    table_->setTableFooterView(block(table_, 30));

    header->resize(header->width(), 200);
    EXPECT_EQ(table_->rowsTop(), 200);
    EXPECT_EQ(table_->tableFooterView()->y(), 600);
    EXPECT_EQ(table_->contentSize().height(), 630);

    table_->tableFooterView()->resize(375, 50);
    EXPECT_EQ(table_->contentSize().height(), 650);
}

TEST_F(TableViewTest, ANewHeaderReplacesTheOldOneAndNoneLeavesTheRowsAtTheTop)
{
    QPointer<QWidget> first = block(table_, 120);
    table_->setTableHeaderView(first);
    table_->setTableHeaderView(block(table_, 60));
    processEvents();
    EXPECT_TRUE(first.isNull());
    EXPECT_EQ(table_->rowsTop(), 60);

    table_->setTableHeaderView(nullptr);
    processEvents();
    EXPECT_EQ(table_->tableHeaderView(), nullptr);
    EXPECT_EQ(table_->rowsTop(), 0);
    EXPECT_EQ(table_->contentSize().height(), 400);
}
