#pragma once

#include <QMarginsF>
#include <QRectF>
#include <QSizeF>
#include <utility>

// Where the items of a vertical grid of one section go, as UIKit's flow layout places them: the
// header across the top, then the section inset, then lines of as many equal items as fit between
// the left and right insets. The spare width of a line is shared out between its items, so that the
// first touches the left inset and the last of a full line the right one; a short last line keeps the
// columns of the full lines. A grid of one column centres it. Points are real numbers, as in UIKit
// ((375 - 15) / 2 is 180, (375 - 20) / 2 + 60 is 237.5); the grid rounds them to whole points.
struct CollectionViewFlowLayout
{
    QSizeF itemSize{50, 50};
    QMarginsF sectionInset;
    qreal minimumLineSpacing = 10;
    qreal minimumInteritemSpacing = 10;
    // Only the height counts: the header is as wide as the grid.
    QSizeF headerReferenceSize{0, 0};

    int columnCount(qreal width) const;
    QRectF headerFrame(qreal width) const;
    QRectF frameForItem(int item, qreal width) const;
    // From the top of the header to the end of the bottom inset.
    qreal contentHeight(int itemCount, qreal width) const;
    // The first item and one past the last whose frames reach into the band [top, bottom).
    std::pair<int, int> itemsBetween(qreal top, qreal bottom, int itemCount, qreal width) const;

private:
    qreal firstLineTop() const;
    qreal linePitch() const;
    qreal columnX(int column, qreal width) const;
};
