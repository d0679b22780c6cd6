#pragma once

#include "catalogue/HomeViewControllerRefreshDelegate.h"
#include "catalogue/MenuModel.h"
#include "platform/ui/PageControl.h"
#include "platform/ui/ScrollView.h"

#include <QList>
#include <QPointer>
#include <QRectF>
#include <QWidget>
#include <optional>

class MenuCellClickDelegate;

// The home screen's quick menu: up to 20 round icons from "act=api&ctrl=getIcon", five to a row, two
// rows to a page, two pages at most, swiped sideways. A tap reports the entry's position to the
// delegate, which opens its target.
class XYQuickMenuView : public QWidget, public HomeViewControllerRefreshDelegate
{
    Q_OBJECT

public:
    static constexpr int kColumns = 5;
    static constexpr int kTilesPerPage = 10;
    static constexpr int kMaxTiles = 20;
    static constexpr int kTileHeight = 83;
    static constexpr int kScrollHeight = 187;
    static constexpr int kPageHeight = 167;
    static constexpr int kPageControlTop = 162;
    static constexpr int kPageControlHeight = 20;

    // Where an entry's tile sits: its page (0 or 1) and its frame on that page.
    struct Placement
    {
        int page = 0;
        QRectF frame;
    };

    // Sends the entry request at once.
    XYQuickMenuView(const QRect& frame, QWidget* parent);

    // Weak: a delegate that is a QObject hears nothing once it is gone.
    void setDelegate(MenuCellClickDelegate* delegate);

    void loadQuickStartDataMethod();
    // Sends the entry request again; the number is not read.
    void Refresh(int) override;
    // Lays the entries out, replacing an earlier layout.
    void addContentView(const QList<MenuModel>& entries);

    // 1 for up to ten entries, else 2.
    static int pageCount(qsizetype entries);
    // The tile of entry i on a menu of that width; nothing from the 21st entry on.
    static std::optional<Placement> placementOf(int index, qreal width);
    // What the tile of entry i shows: under the reduced interface the one-yuan entry of the first row
    // is the native daily-deals list, and says so.
    static QString tileTitle(int index, const QString& name, bool reducedInterface);

    const QList<MenuModel>& menuModelArray() const { return menuModelArray_; }
    const QList<MenuModel>& tapArray() const { return tapArray_; }
    ScrollView* scrollView() const { return scrollView_; }
    QWidget* firstVC() const { return firstVC_; }
    QWidget* secondVC() const { return secondVC_; }
    // Only with more than one page of entries.
    PageControl* pageControl() const { return pageControl_; }

private:
    void clearContent();
    void addTile(int index, const MenuModel& menu, qreal width, bool reducedInterface);
    void addPageControl(qreal width);
    void scrollViewDidScroll();
    void OnTapBtnView(int index);

    QList<MenuModel> menuModelArray_;
    QList<MenuModel> tapArray_;
    QPointer<ScrollView> scrollView_;
    QPointer<QWidget> firstVC_;
    QPointer<QWidget> secondVC_;
    QPointer<PageControl> pageControl_;
    MenuCellClickDelegate* delegate_ = nullptr;
    QPointer<QObject> delegateObject_;
};
