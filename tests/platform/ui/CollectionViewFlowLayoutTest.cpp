#include "platform/ui/CollectionViewFlowLayout.h"

#include <gtest/gtest.h>

namespace {
// The goods grid of the home screen on a phone of that width.
CollectionViewFlowLayout goodsGrid(qreal width, qreal header)
{
    CollectionViewFlowLayout layout;
    layout.itemSize = QSizeF((width - 15) / 2, (width - 20) / 2 + 60);
    layout.sectionInset = QMarginsF(5, 0, 5, 5);
    layout.minimumLineSpacing = 5;
    layout.minimumInteritemSpacing = 0;
    layout.headerReferenceSize = QSizeF(width, header);
    return layout;
}
} // namespace

TEST(CollectionViewFlowLayout, SpreadsTheSpareWidthOfALineBetweenItsItems)
{
    struct Case
    {
        const char* name;
        CollectionViewFlowLayout layout;
        qreal width;
        int columns;
        qreal secondItemX;
        qreal thirdItemY;
    };
    CollectionViewFlowLayout threeAcross;
    threeAcross.itemSize = QSizeF(100, 80);
    CollectionViewFlowLayout oneAcross;
    oneAcross.itemSize = QSizeF(300, 80);
    CollectionViewFlowLayout tooTightForTwo = goodsGrid(375, 0);
    tooTightForTwo.minimumInteritemSpacing = 6;
    for (const Case& c : {
             // (375 - 15) / 2 = 180 wide, 237.5 high: a 5-point gap in the middle.
             Case{"375", goodsGrid(375, 712), 375, 2, 190, 712 + 242.5},
             Case{"320", goodsGrid(320, 712), 320, 2, 162.5, 712 + 215},
             Case{"414", goodsGrid(414, 0), 414, 2, 209.5, 262},
             // 3 x 100 fill 375 with 37.5 between them; the fourth item starts the next line.
             Case{"three across", threeAcross, 375, 3, 137.5, 0},
             // A single column is centred.
             Case{"one across", oneAcross, 375, 1, 37.5, 180},
             Case{"minimum spacing not met", tooTightForTwo, 375, 1, 97.5, 485},
         }) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.layout.columnCount(c.width), c.columns);
        EXPECT_EQ(c.layout.frameForItem(0, c.width).left(),
                  c.columns == 1 ? c.secondItemX : c.layout.sectionInset.left());
        EXPECT_DOUBLE_EQ(c.layout.frameForItem(1, c.width).left(), c.secondItemX);
        EXPECT_DOUBLE_EQ(c.layout.frameForItem(2, c.width).top(), c.thirdItemY);
        EXPECT_EQ(c.layout.frameForItem(1, c.width).size(), c.layout.itemSize);
    }
}

TEST(CollectionViewFlowLayout, ContentRunsFromTheHeaderToTheBottomInset)
{
    const CollectionViewFlowLayout layout = goodsGrid(375, 712);
    struct Case
    {
        int items;
        qreal height;
    };
    for (const Case& c : {Case{0, 712 + 5}, Case{1, 712 + 237.5 + 5}, Case{2, 712 + 237.5 + 5},
                          Case{3, 712 + 2 * 237.5 + 5 + 5}, Case{10, 712 + 5 * 237.5 + 4 * 5 + 5}}) {
        SCOPED_TRACE(c.items);
        EXPECT_DOUBLE_EQ(layout.contentHeight(c.items, 375), c.height);
    }
    EXPECT_EQ(layout.headerFrame(375), QRectF(0, 0, 375, 712));
}

TEST(CollectionViewFlowLayout, FindsTheItemsOfTheLinesReachingIntoABand)
{
    // Lines start at 100, 342.5, 585, 827.5, ... and are 237.5 high.
    const CollectionViewFlowLayout layout = goodsGrid(375, 100);
    using Items = std::pair<int, int>;
    struct Case
    {
        qreal top;
        qreal bottom;
        int count;
        Items items;
    };
    for (const Case& c : {
             Case{0, 100, 20, {0, 0}},       // the header alone
             Case{0, 554, 20, {0, 4}},       // lines 0 and 1
             Case{300, 854, 20, {0, 8}},     // lines 0 to 3
             Case{337.5, 891.5, 20, {2, 8}}, // line 0 ends where the band starts
             Case{337.5, 342.5, 20, {0, 0}}, // the spacing between two lines
             Case{-54, 500, 20, {0, 4}},     // pulled down past the top
             Case{300, 854, 5, {0, 5}},      // the last line holds one item
             Case{5000, 5554, 20, {0, 0}},   // past the end
             Case{0, 554, 0, {0, 0}},
         }) {
        SCOPED_TRACE(QStringLiteral("%1..%2 of %3").arg(c.top).arg(c.bottom).arg(c.count).toStdString());
        EXPECT_EQ(layout.itemsBetween(c.top, c.bottom, c.count, 375), c.items);
    }
}
