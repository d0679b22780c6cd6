/*
 * Builds a two-column collection grid inside a root view controller and attaches a pull-down
 * refresh header, a load-more footer and a to-top button. It then grabs two window screenshots:
 * one with the header refreshing at the top, and one scrolled to the end. Each screenshot is saved
 * to a file and checked for text and sampled pixel colours. The fixture is also the grid's data
 * source: it reports twelve items and colours each dequeued SwatchCell by its index.
 */
#include "platform/ui/CollectionView.h"
#include "platform/ui/CollectionViewCell.h"
#include "platform/ui/CollectionViewDataSource.h"
#include "platform/ui/ImageLibrary.h"
#include "platform/ui/RefreshFooter.h"
#include "platform/ui/RefreshHeader.h"
#include "platform/ui/ToTopButton.h"
#include "platform/ui/ViewController.h"
#include "platform/ui/Window.h"
#include "support/UiTest.h"

#include <QLabel>

namespace {
// Time handed to advance() after beginRefreshing, so the refreshing header has settled before the
// first screenshot.
constexpr qint64 kSettled = 1000;
// Window coordinates for the to-top button in a 375 by 667 window. x is 375 - 65 = 310 and y is
// 667 - 49 - 60 = 558, giving a 47-point square above the 49 points the grid leaves free at the
// bottom.
const QRect kToTop(375 - 65, 667 - 49 - 60, 47, 47);

void fill(QWidget* view, const QColor& colour)
{
    // Qt paints a widget's palette Window colour behind it only when auto-fill is on, so without
    // this line the new palette would show nothing.
    view->setAutoFillBackground(true);
    QPalette palette = view->palette();
    palette.setColor(QPalette::Window, colour);
    view->setPalette(palette);
}

// A tile of one colour with its number, framed as the goods tiles are.
class SwatchCell : public CollectionViewCell
{
public:
    SwatchCell(const QRect& frame, QWidget* parent)
        : CollectionViewCell(frame, parent), number(new QLabel(contentView()))
    {
        // The number sits in the tile's content view, 10 points in from its top-left corner.
        number->setGeometry(10, 10, 100, 24);
    }

    QLabel* number;
};
} // namespace

// The grid as the home screen shows it: a header, two columns of tiles, the pull-down header, the
// load-more footer and the to-top button. Keeps /tmp/list-views-top.png and -end.png for a person to
// look at.
class ListViewsScreenshotTest : public UiTest, public CollectionViewDataSource
{
protected:
    // Twelve items in every section. With 180-wide tiles and 5-point side insets, two fit across
    // 375 (5 + 180 + 0 + 180 + 5 = 370), so the grid has six rows.
    int collectionViewNumberOfItemsInSection(CollectionView*, int) override { return 12; }

    CollectionViewCell* collectionViewCellForItemAtIndexPath(CollectionView* grid, int item) override
    {
        // The cast holds because the "cell" identifier is registered with a factory that only
        // makes SwatchCell.
        auto* cell = static_cast<SwatchCell*>(
            grid->dequeueReusableCellWithReuseIdentifier(QStringLiteral("cell"), item));
        // Hue steps 30 degrees per item: item 0 is 0, item 5 is 150 and item 11 is 330, so all
        // twelve tiles differ.
        fill(cell->contentView(), QColor::fromHsv(item * 30 % 360, 60, 240));
        // The label counts from 1 while item indices start at 0.
        cell->number->setText(QStringLiteral("商品 %1").arg(item + 1));
        return cell;
    }
};

TEST_F(ListViewsScreenshotTest, TheGridWithItsHeaderFooterAndToTopButton)
{
    auto* root = setRoot(std::make_unique<ViewController>());
    fill(root->view(), Qt::white);
    CollectionViewFlowLayout layout;
    layout.itemSize = QSizeF(180, 237.5);
    layout.sectionInset = QMarginsF(5, 0, 5, 5);
    layout.minimumLineSpacing = 5;
    layout.minimumInteritemSpacing = 0;
    layout.headerReferenceSize = QSizeF(375, 120);
    // The grid starts 64 points down and is 667 - 64 - 49 = 554 tall.
    auto* grid = new CollectionView(QRect(0, 64, 375, 667 - 64 - 49), layout, root->view());
    grid->setBackgroundColor(Qt::white);
    grid->registerCell(QStringLiteral("cell"),
                       [](const QRect& frame, QWidget* parent) { return new SwatchCell(frame, parent); });
    auto* header = new QLabel(QStringLiteral("超高返精选"), grid);
    header->setAlignment(Qt::AlignCenter);
    fill(header, QColor(239, 239, 244));
    grid->setHeaderView(header);
    // The data source is set before reloadData so the reload has someone to ask for items and
    // cells.
    grid->setDataSource(this);
    grid->show();
    grid->reloadData();
    RefreshHeader* pull = RefreshHeader::attach(grid, {});
    RefreshFooter* more = RefreshFooter::attach(grid, {});
    ToTopButton* toTop =
        ToTopButton::addOver(grid, ImageLibrary::named(QStringLiteral("hddb")), kToTop.translated(0, -64));

    pull->beginRefreshing();
    advance(kSettled);
    const QImage top = window().grabScreenshot();
    ASSERT_TRUE(top.save(QStringLiteral("/tmp/list-views-top.png")));
    EXPECT_TRUE(shows(QStringLiteral("正在刷新数据中...")));
    // Samples 10 points below the refresh header, which is pushed in above the content. The grey
    // there shows the grid's own header is still drawn under it.
    EXPECT_EQ(top.pixelColor(5, 64 + RefreshHeader::kHeight + 10), QColor(239, 239, 244))
        << "the grid's header";

    pull->endRefreshing();
    more->endRefreshingWithNoMoreData();
    // Scrolling to the maximum offset brings the footer's no-more-data text into view.
    grid->setContentOffset(grid->maximumContentOffset());
    toTop->show();
    const QImage end = window().grabScreenshot();
    ASSERT_TRUE(end.save(QStringLiteral("/tmp/list-views-end.png")));
    EXPECT_TRUE(shows(QStringLiteral("没有更多数据了")));
    // Sampled 23 points in (near the button's horizontal middle) and 12 down, where a strongly
    // red, low-green colour is expected.
    const QColor arrow = end.pixelColor(kToTop.topLeft() + QPoint(23, 12));
    EXPECT_GT(arrow.red(), 200);
    EXPECT_LT(arrow.green(), 120) << "the accent bar over the arrow";
    // Three points below the button's top edge the face is expected to be nearly white.
    EXPECT_GT(end.pixelColor(kToTop.topLeft() + QPoint(23, 3)).lightness(), 240) << "the round face";
}
