/*
 * Drives a two-column CollectionView of goods tiles, 375 by 554 points. The fixture is its own
 * data source and delegate: it answers itemCount items and fills each dequeued TileCell's title.
 * The cell factory counts cells built and each cell counts its reuses, so tests can check that
 * cells leave and enter the visible band through the reuse queue. SetUp sets settling to zero, so
 * scrolls finish within the call unless a test restores the default.
 */
#include "platform/ui/CollectionView.h"

#include "platform/ui/CollectionViewCell.h"
#include "platform/ui/CollectionViewDataSource.h"
#include "platform/ui/CollectionViewDelegate.h"
#include "platform/ui/RefreshHeader.h"
#include "platform/ui/ViewController.h"
#include "platform/ui/Window.h"
#include "support/UiTest.h"

#include <QLabel>
#include <QPushButton>

namespace {
constexpr int kHeader = 100;
constexpr qint64 kSettled = 1000;
// The goods grid below a navigation bar and above a tab bar.
const QRect kFrame(0, 64, 375, 667 - 64 - 49);

// Two columns of 180 fill 375 points as 5 + 180 + 5 + 180 + 5. Lines are 237.5 high with 5 between
// them, under a header of the given height.
CollectionViewFlowLayout goodsGrid(int header)
{
    CollectionViewFlowLayout layout;
    layout.itemSize = QSizeF(180, 237.5);
    layout.sectionInset = QMarginsF(5, 0, 5, 5);
    layout.minimumLineSpacing = 5;
    layout.minimumInteritemSpacing = 0;
    layout.headerReferenceSize = QSizeF(375, header);
    return layout;
}

// A tile with a title and a button of its own, as the goods tiles have a like button.
class TileCell : public CollectionViewCell
{
public:
    // reuses points at a counter owned by the fixture, which must outlive the cell.
    TileCell(const QRect& frame, QWidget* parent, int* reuses)
        : CollectionViewCell(frame, parent), title(new QLabel(contentView())),
          like(new QPushButton(QStringLiteral("like"), contentView())), reuses_(reuses)
    {
        title->setGeometry(10, 10, 120, 20);
        like->setGeometry(130, 200, 40, 24);
    }

    // Runs when a used cell is handed out again; it clears the title so that only the data
    // source's new text can show.
    void prepareForReuse() override
    {
        ++*reuses_;
        title->clear();
    }

    QLabel* title;
    QPushButton* like;

private:
    int* reuses_;
};
} // namespace

class CollectionViewTest : public UiTest, public CollectionViewDataSource, public CollectionViewDelegate
{
protected:
    void SetUp() override
    {
        UiTest::SetUp();
        root_ = setRoot(std::make_unique<ViewController>());
        grid = new CollectionView(kFrame, goodsGrid(kHeader), root_->view());
        // Counts each cell the grid asks this factory to build.
        grid->registerCell(QStringLiteral("cell"), [this](const QRect& frame, QWidget* parent) {
            ++built;
            return new TileCell(frame, parent, &reuses);
        });
        grid->setDataSource(this);
        grid->setDelegate(this);
        // A zero settle duration lets scrolls end at once; the pull-to-refresh test restores the
        // default.
        grid->setSettleDurationMs(0);
        grid->show();
        grid->reloadData();
        processEvents();
    }

    int collectionViewNumberOfItemsInSection(CollectionView*, int) override { return itemCount; }

    CollectionViewCell* collectionViewCellForItemAtIndexPath(CollectionView* collectionView,
                                                             int item) override
    {
        // Only TileCells are registered under this identifier, so the cast holds.
        auto* cell = static_cast<TileCell*>(
            collectionView->dequeueReusableCellWithReuseIdentifier(QStringLiteral("cell"), item));
        cell->title->setText(QStringLiteral("商品%1").arg(item));
        return cell;
    }

    void collectionViewDidSelectItemAtIndexPath(CollectionView*, int item) override { selected.append(item); }

    TileCell* tile(int item) const { return static_cast<TileCell*>(grid->cellForItemAtIndexPath(item)); }

    static QList<int> range(int first, int last)
    {
        QList<int> items;
        for (int item = first; item <= last; ++item)
            items.append(item);
        return items;
    }

    CollectionView* grid = nullptr;
    int itemCount = 100;
    int built = 0;
    int reuses = 0;
    QList<int> selected;

private:
    ViewController* root_ = nullptr;
};

TEST_F(CollectionViewTest, OnlyTheItemsInViewHaveCellsEachAtItsFrame)
{
    // Lines start at 100, 342.5, 585, 827.5 and are 237.5 high; the frame is 554 high.
    struct Case
    {
        int offset;
        QList<int> items;
    };
    for (const Case& c : {Case{0, range(0, 3)}, Case{300, range(0, 7)}, Case{340, range(2, 7)},
                          Case{grid->maximumContentOffset().y(), range(94, 99)}, Case{0, range(0, 3)}}) {
        SCOPED_TRACE(c.offset);
        grid->setContentOffset(QPoint(0, c.offset));
        ASSERT_EQ(grid->indexPathsForVisibleItems(), c.items);
        for (int item : c.items) {
            TileCell* cell = tile(item);
            EXPECT_TRUE(cell->isVisible());
            EXPECT_EQ(cell->geometry(), grid->frameForItem(item));
            EXPECT_EQ(cell->title->text(), QStringLiteral("商品%1").arg(item));
            EXPECT_EQ(grid->indexPathForCell(cell), item);
        }
    }
    EXPECT_EQ(grid->frameForItem(0), QRect(5, 100, 180, 238)) << "237.5 high, its bottom edge rounded";
    EXPECT_EQ(grid->frameForItem(3), QRect(190, 343, 180, 237)) << "342.5 to 580";
}

TEST_F(CollectionViewTest, CellsScrollingOutAreReusedForTheItemsScrollingIn)
{
    EXPECT_EQ(built, 4) << "two lines in view";
    // Scrolls in steps of 50 points from the top down to the largest offset.
    for (int y = 0; y <= grid->maximumContentOffset().y(); y += 50)
        grid->setContentOffset(QPoint(0, y));

    // Never more than four lines reach into the frame at once; every later item took a used cell.
    EXPECT_EQ(built, 8);
    // The first 8 items were given new cells; each of the other 92 took a used one.
    EXPECT_EQ(reuses, 100 - 8);
    // Every cell built is still a child of the content view.
    const QList<TileCell*> cells = grid->contentView()->findChildren<TileCell*>();
    EXPECT_EQ(cells.size(), built);
    // A cell waiting out of sight may stay shown; nothing of it shows.
    for (TileCell* cell : cells)
        EXPECT_EQ(!cell->visibleRegion().isEmpty(), grid->visibleCells().contains(cell));
}

TEST_F(CollectionViewTest, ReloadDataAsksAgainForTheCountAndSizesTheContent)
{
    EXPECT_EQ(grid->contentSize(), QSize(375, 12225)) << "header, 50 lines of 237.5, 49 gaps, bottom inset";

    itemCount = 3;
    grid->reloadData();
    EXPECT_EQ(grid->numberOfItemsInSection(), 3);
    // Three items make two lines: 100 + 2 × 237.5 + 5 between them + 5 below = 585.
    EXPECT_EQ(grid->contentSize(), QSize(375, kHeader + 2 * 237.5 + 5 + 5));
    EXPECT_EQ(grid->indexPathsForVisibleItems(), range(0, 2));

    // With no items the cells stay in the content view, hidden.
    itemCount = 0;
    grid->reloadData();
    EXPECT_TRUE(grid->visibleCells().isEmpty());
    for (TileCell* cell : grid->contentView()->findChildren<TileCell*>())
        EXPECT_FALSE(cell->isVisible());
}

// A cell that stays with its item keeps what it has loaded, such as its picture, instead of showing
// another item's until the data source fills it again.
TEST_F(CollectionViewTest, ReloadAndANewWidthLeaveEachItemStillInViewItsOwnCell)
{
    // Compares cell pointers, so the same objects must stay on the same items across a reload and
    // a 10-point widening.
    const QList<CollectionViewCell*> before = grid->visibleCells();
    grid->reloadData();
    EXPECT_EQ(grid->visibleCells(), before);
    grid->resize(grid->width() + 10, grid->height());
    EXPECT_EQ(grid->visibleCells(), before);
}

TEST_F(CollectionViewTest, ATapOnACellOrItsLabelsSelectsItsItemWhileItsButtonKeepsItsOwnTaps)
{
    int likes = 0;
    QObject::connect(tile(0)->like, &QPushButton::clicked, [&likes] { ++likes; });

    // A tap on a tile's label selects that tile, while a tap on its button only clicks the button.
    ASSERT_TRUE(tap(tile(1)->title));
    ASSERT_TRUE(tap(tile(2)));
    ASSERT_TRUE(tap(tile(0)->like));

    EXPECT_EQ(selected, (QList<int>{1, 2}));
    EXPECT_EQ(likes, 1);
}

TEST_F(CollectionViewTest, ADragStartingOnACellScrollsWithoutSelectingIt)
{
    // Takes a point inside tile 2's title, in window coordinates, so the drag begins on a cell.
    const QPoint onCell = tile(2)->title->mapTo(&window(), QPoint(20, 10));
    drag(onCell, onCell - QPoint(0, 200));
    advance(kSettled);

    // The content ends exactly 200 points down, the distance the finger moved.
    EXPECT_EQ(grid->contentOffset(), QPoint(0, 200));
    EXPECT_TRUE(selected.isEmpty());
}

TEST_F(CollectionViewTest, TheHeaderViewLiesAcrossTheTopAndScrollsWithTheItems)
{
    auto* header = new QLabel(QStringLiteral("头部"), grid);
    grid->setHeaderView(header);
    // setHeaderView moves the header into the content view, so it scrolls with the items.
    EXPECT_EQ(header->parentWidget(), grid->contentView());
    EXPECT_EQ(header->geometry(), QRect(0, 0, 375, kHeader));
    grid->setContentOffset(QPoint(0, 40));
    // Scrolled 40 points, the header sits at 64 − 40 = 24 in the window.
    EXPECT_EQ(header->mapTo(&window(), QPoint()), QPoint(0, 64 - 40));

    // A taller header pushes the items down; a new header view takes the old one's place.
    grid->setCollectionViewLayout(goodsGrid(300));
    EXPECT_EQ(header->height(), 300);
    EXPECT_EQ(tile(0)->geometry().top(), 300);
    QPointer<QLabel> old = header;
    auto* replacement = new QLabel(QStringLiteral("新头部"), grid);
    grid->setHeaderView(replacement);
    processEvents();
    // The old header is gone once pending events have run.
    EXPECT_TRUE(old.isNull());
    EXPECT_EQ(replacement->geometry(), QRect(0, 0, 375, 300));
}

TEST_F(CollectionViewTest, ScrollToItemBringsItToTheTopTheMiddleOrTheBottomWithinTheContent)
{
    using Position = CollectionView::ScrollPosition;
    struct Case
    {
        const char* name;
        int item;
        Position position;
        int offset;
    };
    // Item 10 lies from 1312.5 to 1550.
    for (const Case& c :
         {Case{"top", 10, Position::Top, 1313}, Case{"middle", 10, Position::CenteredVertically, 1154},
          Case{"bottom", 10, Position::Bottom, 1550 - 554}, Case{"first item", 0, Position::Bottom, 0},
          Case{"last item", 99, Position::Top, 12225 - 554}}) {
        SCOPED_TRACE(c.name);
        grid->scrollToItemAtIndexPath(c.item, c.position, true);
        advance(kSettled);
        EXPECT_EQ(grid->contentOffset().y(), c.offset);
        EXPECT_TRUE(grid->indexPathsForVisibleItems().contains(c.item));
    }
}

TEST_F(CollectionViewTest, APullToRefreshHeaderHoldsTheGridBelowItUntilTheRefreshEnds)
{
    // The default settle makes the release animate, so the pulled content returns over time.
    grid->setSettleDurationMs(ScrollView::kDefaultSettleMs);
    int refreshes = 0;
    RefreshHeader* header = RefreshHeader::attach(grid, [&refreshes] { ++refreshes; });
    // A 150-point pull downwards from the top.
    drag(QPoint(100, 200), QPoint(100, 350));
    advance(kSettled);
    ASSERT_EQ(refreshes, 1);
    // While refreshing, the content rests kHeight above the first item, held there by a top inset
    // of the same height, with the header at the grid's top-left in the window.
    EXPECT_EQ(grid->contentOffset(), QPoint(0, -RefreshHeader::kHeight));
    EXPECT_EQ(grid->contentInset().top(), RefreshHeader::kHeight);
    EXPECT_EQ(header->mapTo(&window(), QPoint()), kFrame.topLeft());
    EXPECT_EQ(grid->indexPathsForVisibleItems(), range(0, 3));

    // Pulled further and let go while refreshing, the grid comes back to rest below the header.
    drag(QPoint(100, 200), QPoint(100, 300));
    advance(kSettled);
    // A second pull during the refresh does not call the callback again.
    EXPECT_EQ(refreshes, 1);
    EXPECT_EQ(grid->contentOffset(), QPoint(0, -RefreshHeader::kHeight));

    // Ending the refresh drops the inset and hides the header, and the content settles back to
    // offset 0.
    header->endRefreshing();
    advance(kSettled);
    EXPECT_EQ(grid->contentOffset(), QPoint(0, 0));
    EXPECT_EQ(grid->contentInset(), QMargins());
    EXPECT_FALSE(header->isVisible());
}
