/*
 * Requests the menu entries at construction and on each Refresh, then builds a paged scroll view
 * from them. Tiles go on two page widgets placed side by side, and each tile's tap sends its index
 * to the delegate. A page control is added only for more than ten entries, and it follows the
 * scroll offset. Each list that arrives replaces the scroll view and page control built before,
 * and menuModelArray_ and tapArray_ both keep that last list.
 */
#include "catalogue/XYQuickMenuView.h"

#include "catalogue/MenuCellClickDelegate.h"
#include "catalogue/XYMenuView.h"
#include "kit/TapGesture.h"
#include "platform/foundation/Guarded.h"
#include "platform/ui/PageControl.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Window.h"
#include "service/ServerSettings.h"

#include <cmath>

namespace {
const QColor kAccent(244, 62, 121);
const QColor kGrey(128, 128, 128);
constexpr int kReducedTitleColumns = 5;
} // namespace

XYQuickMenuView::XYQuickMenuView(const QRect& frame, QWidget* parent) : QWidget(parent)
{
    setGeometry(frame);
    loadQuickStartDataMethod();
}

void XYQuickMenuView::setDelegate(MenuCellClickDelegate* delegate)
{
    delegate_ = delegate;
    // delegateObject_ is a QPointer, so it turns null when a QObject delegate is destroyed.
    // dynamic_cast gives null for a delegate that is not a QObject.
    delegateObject_ = dynamic_cast<QObject*>(delegate);
}

void XYQuickMenuView::loadQuickStartDataMethod()
{
    // The stored list is replaced even when it is empty, but an empty list leaves the earlier
    // layout on screen.
    MenuModel::loadMenu(this, [this](const QList<MenuModel>& entries) {
        menuModelArray_ = entries;
        if (!menuModelArray_.isEmpty())
            addContentView(menuModelArray_);
    });
}

void XYQuickMenuView::Refresh(int)
{
    loadQuickStartDataMethod();
}

int XYQuickMenuView::pageCount(qsizetype entries)
{
    // For example, 10 entries give 1 page and 11 give 2. Counts above 20 still give 2, because
    // tiles past the 20th are never placed.
    return entries <= kTilesPerPage ? 1 : 2;
}

std::optional<XYQuickMenuView::Placement> XYQuickMenuView::placementOf(int index, qreal width)
{
    if (index < 0 || index >= kMaxTiles)
        return std::nullopt;
    // For example, with width 375 each tile is 75 wide. Index 13 is on page 1; 13 % 10 = 3 puts it
    // in row 0, and 13 % 5 = 3 gives column 3, so the frame is (225, 0, 75, 83).
    const qreal tileWidth = width / kColumns;
    const int row = (index % kTilesPerPage) / kColumns;
    return Placement{index / kTilesPerPage,
                     QRectF((index % kColumns) * tileWidth, row * kTileHeight, tileWidth, kTileHeight)};
}

QString XYQuickMenuView::tileTitle(int index, const QString& name, bool reducedInterface)
{
    // Only indices 0 to 4, the first row, can be renamed.
    if (reducedInterface && index < kReducedTitleColumns && name == QStringLiteral("一元抢购"))
        return QStringLiteral("每日优惠");
    return name;
}

void XYQuickMenuView::addContentView(const QList<MenuModel>& entries)
{
    // The old views are hidden at once but deleted only when the event loop runs. Their QPointer
    // members still point at them until they are reassigned just below.
    clearContent();
    tapArray_ = entries;
    // The width comes from the screen, not from this widget's frame, so every page is a screen
    // wide.
    const qreal width = Window::screenSize().width();
    const int pages = pageCount(entries.size());

    scrollView_ = new ScrollView(this);
    scrollView_->setGeometry(0, 0, qRound(width), kScrollHeight);
    scrollView_->setPagingEnabled(true);
    scrollView_->setShowsHorizontalScrollIndicator(false);
    // The content is pages × width wide, and paging snaps the offset to whole widths.
    scrollView_->setContentSize(QSize(qRound(pages * width), kScrollHeight));
    connect(scrollView_, &ScrollView::didScroll, this, &XYQuickMenuView::scrollViewDidScroll);

    firstVC_ = new QWidget(scrollView_->contentView());
    firstVC_->setGeometry(QRectF(0, 0, width, kPageHeight).toRect());
    // The second page is created even for a single page of entries. It then lies beyond the
    // content width, where scrolling cannot reach it.
    secondVC_ = new QWidget(scrollView_->contentView());
    secondVC_->setGeometry(QRectF(width, 0, width, kPageHeight).toRect());

    const bool reduced = ServerSettings::showsReducedInterface();
    // Entries past the 20th are dropped.
    for (int i = 0; i < std::min<qsizetype>(entries.size(), kMaxTiles); ++i)
        addTile(i, entries.at(i), width, reduced);
    if (entries.size() > kTilesPerPage)
        addPageControl(width);
    scrollView_->show();
}

void XYQuickMenuView::clearContent()
{
    for (QWidget* old : {static_cast<QWidget*>(scrollView_), static_cast<QWidget*>(pageControl_)}) {
        if (old) {
            old->hide();
            old->deleteLater();
        }
    }
}

void XYQuickMenuView::addTile(int index, const MenuModel& menu, qreal width, bool reducedInterface)
{
    // The loop keeps index below kMaxTiles, so placementOf always returns a value here.
    const Placement placement = *placementOf(index, width);
    QWidget* page = placement.page == 0 ? firstVC_ : secondVC_;
    auto* tile =
        new XYMenuView(placement.frame, tileTitle(index, menu.name, reducedInterface), menu.img, page);
    // The index is captured by value, so the tap reports the entry's position in the list as it
    // arrived.
    new TapGesture(tile, [this, index] { OnTapBtnView(index); });
}

void XYQuickMenuView::addPageControl(qreal width)
{
    pageControl_ = new PageControl(this);
    pageControl_->setNumberOfPages(2);
    pageControl_->setCurrentPage(0);
    pageControl_->setCurrentPageIndicatorTintColor(kAccent);
    pageControl_->setPageIndicatorTintColor(kGrey);
    // Centres the dots. For example, width 375 and dots 39 wide give x = round(187.5 - 19.5) =
    // 168.
    const int dotsWidth = pageControl_->sizeForNumberOfPages(2).width();
    pageControl_->setGeometry(qRound(width / 2 - dotsWidth / 2.0), kPageControlTop, dotsWidth,
                              kPageControlHeight);
    // Keeps the dots above the scroll view, which is a sibling under this widget.
    pageControl_->raise();
    pageControl_->show();
}

void XYQuickMenuView::scrollViewDidScroll()
{
    if (!pageControl_)
        return;
    const qreal pageWidth = scrollView_->width();
    // Rounds to the nearest page. With width 375, offset 200 gives (200 + 187.5) / 375 ≈ 1.03,
    // which is page 1; offset 180 gives ≈ 0.98, which is page 0.
    pageControl_->setCurrentPage(
        static_cast<int>(std::floor((scrollView_->contentOffset().x() + pageWidth / 2) / pageWidth)));
}

void XYQuickMenuView::OnTapBtnView(int index)
{
    // The second check stops a call to a QObject delegate that has already been destroyed.
    if (delegate_ && delegateObject_)
        delegate_->OnTapMenuView(index);
}
