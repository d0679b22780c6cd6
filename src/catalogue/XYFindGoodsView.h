#pragma once

#include "catalogue/HomeViewControllerRefreshDelegate.h"
#include "catalogue/XYTitleModel.h"

#include <QList>
#include <QPointer>
#include <QRectF>
#include <QStringList>
#include <QWidget>

class XYFindGoodsCellClickDelegate;

// The home screen's find-goods block: the categories of "act=api&ctrl=getCates" type 5 as two large
// tiles side by side and rows of four small tiles below them. A tap reports the tile's number, which
// is the category's page in the category pager.
class XYFindGoodsView : public QWidget, public HomeViewControllerRefreshDelegate
{
    Q_OBJECT

public:
    static QString requestString() { return QStringLiteral("act=api&ctrl=getCates"); }
    static constexpr int kCategoryType = 5;

    static constexpr int kLargeTiles = 2;
    static constexpr int kLargeTileHeight = 150;
    static constexpr int kSmallTilesPerRow = 4;
    static constexpr int kSmallTileHeight = 120;

    // Sends the category request at once.
    XYFindGoodsView(const QRect& frame, QWidget* parent);

    // Weak: a delegate that is a QObject hears nothing once it is gone.
    void setDelegate(XYFindGoodsCellClickDelegate* delegate);

    void loadCategoryNameMethod();
    // Sends the category request again; the number is not read.
    void Refresh(int) override;
    // Lays the tiles out for the categories, replacing an earlier layout. With a single category the
    // second large tile is laid out empty.
    void addContentView(const QList<XYTitleModel>& categories);

    // The frame of tile i (0 and 1 large, the rest small) on a block of that width.
    static QRectF tileFrame(int index, qreal width);

    const QList<XYTitleModel>& categoryDataArray() const { return categoryDataArray_; }
    const QStringList& categoryNameArray() const { return categoryNameArray_; }
    // The tiles of the last layout, in tile order.
    QList<QWidget*> tiles() const;

private:
    void addTile(int index, const XYTitleModel& category, qreal width);
    void OnTapBtnView(int tag);

    QList<XYTitleModel> categoryDataArray_;
    QStringList categoryNameArray_;
    QPointer<QWidget> content_;
    XYFindGoodsCellClickDelegate* delegate_ = nullptr;
    QPointer<QObject> delegateObject_;
};
