/*
 * Works out the flow layout's geometry from its fields alone: columns from the width, each item's
 * frame from its line and column, the content height, and which items reach into a band. Every
 * method works the column count out again from the width, so results only agree for the same
 * width.
 */
#include "platform/ui/CollectionViewFlowLayout.h"

#include <algorithm>
#include <cmath>

namespace {
// Rounding noise of sums of halves must not cost a column or a line.
constexpr qreal kTolerance = 1e-6;

// Ceiling division: 7 items in 3 columns make 3 lines, and 0 items make 0; columnCount never
// returns less than 1.
int lineCount(int itemCount, int columns)
{
    return (itemCount + columns - 1) / columns;
}
} // namespace

int CollectionViewFlowLayout::columnCount(qreal width) const
{
    const qreal available = width - sectionInset.left() - sectionInset.right();
    const qreal pitch = itemSize.width() + minimumInteritemSpacing;
    if (pitch <= 0)
        return 1;
    // Every column but the last needs a spacing after it, hence the spacing added to the width.
    // For example, 375 wide with no insets, items of 100 and spacing 10 give floor(385 / 110) = 3.
    return std::max(1,
                    static_cast<int>(std::floor((available + minimumInteritemSpacing) / pitch + kTolerance)));
}

QRectF CollectionViewFlowLayout::headerFrame(qreal width) const
{
    return {0, 0, width, headerReferenceSize.height()};
}

QRectF CollectionViewFlowLayout::frameForItem(int item, qreal width) const
{
    const int columns = columnCount(width);
    const int line = item / columns;
    return {QPointF(columnX(item % columns, width), firstLineTop() + line * linePitch()), itemSize};
}

qreal CollectionViewFlowLayout::contentHeight(int itemCount, qreal width) const
{
    const int lines = lineCount(std::max(0, itemCount), columnCount(width));
    const qreal items = lines > 0 ? lines * itemSize.height() + (lines - 1) * minimumLineSpacing : 0;
    return firstLineTop() + items + sectionInset.bottom();
}

std::pair<int, int> CollectionViewFlowLayout::itemsBetween(qreal top, qreal bottom, int itemCount,
                                                           qreal width) const
{
    const int columns = columnCount(width);
    const int lines = lineCount(std::max(0, itemCount), columns);
    const qreal pitch = std::max(linePitch(), kTolerance);
    // Line l covers [start + l * pitch, start + l * pitch + item height).
    const qreal start = firstLineTop();
    const int first =
        std::max(0, static_cast<int>(std::floor((top - start - itemSize.height()) / pitch)) + 1);
    const int last = std::min(lines - 1, static_cast<int>(std::ceil((bottom - start) / pitch)) - 1);
    if (first > last)
        return {0, 0};
    // The last line may be short, so the end is capped at the item count.
    return {first * columns, std::min(itemCount, (last + 1) * columns)};
}

qreal CollectionViewFlowLayout::firstLineTop() const
{
    return headerReferenceSize.height() + sectionInset.top();
}

qreal CollectionViewFlowLayout::linePitch() const
{
    return itemSize.height() + minimumLineSpacing;
}

qreal CollectionViewFlowLayout::columnX(int column, qreal width) const
{
    const int columns = columnCount(width);
    const qreal available = width - sectionInset.left() - sectionInset.right();
    if (columns == 1)
        return sectionInset.left() + (available - itemSize.width()) / 2;
    // The spare width is split evenly into the gaps. For example, 375 wide with three items of 100
    // leaves 75, so there are 37.5 points between columns and the last item ends at 375.
    const qreal spacing = (available - columns * itemSize.width()) / (columns - 1);
    return sectionInset.left() + column * (itemSize.width() + spacing);
}
