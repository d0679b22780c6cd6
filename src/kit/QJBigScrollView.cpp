/*
 * Builds a horizontal paging view whose content is one page per title, with three QJsampleView
 * views placed over the first three pages. The offset at the start of a drag and the offset where
 * scrolling settles decide the direction: paging right moves the first cached view to the new
 * page, paging left moves the last one. Either way the moved view goes to the end of the cache and
 * is retitled and reloaded on the main queue through refresh and reflashUI.
 * setBgScrollViewContentOffset jumps to a page in code and moves a view the same way.
 */
#include "kit/QJBigScrollView.h"

#include "kit/Helper.h"
#include "kit/QJsampleView.h"
#include "platform/foundation/MainQueue.h"
#include "platform/ui/ViewController.h"
#include "service/UIScreenExtension.h"

namespace {
constexpr int kBarHeight = 44;
} // namespace

QJBigScrollView::QJBigScrollView(ViewController* controller, const QStringList& titleArr)
    : ScrollView(controller->view()), titleArr_(titleArr)
{
    // A page is the screen's width by its height less the bar: a 375 by 667 screen gives 375 by
    // 623 pages, and three titles give content 1125 wide.
    const QSize page = pageSize();
    setObjectName(QStringLiteral("QJBigScrollView"));
    setGeometry(0, kBarHeight, page.width(), page.height());
    setPagingEnabled(true);
    setShowsHorizontalScrollIndicator(false);
    setShowsVerticalScrollIndicator(false);
    setBounces(false);
    setContentSize(QSize(page.width() * int(titleArr_.size()), page.height()));
    connect(this, &ScrollView::willBeginDragging, this, &QJBigScrollView::scrollViewWillBeginDragging);
    connect(this, &ScrollView::didEndDecelerating, this, &QJBigScrollView::scrollViewDidEndDecelerating);
    // Three views are built whatever the number of titles; value() returns a default QString past
    // the last title instead of failing.
    for (int index = 0; index < kCacheSize; ++index) {
        auto* view = new QJsampleView(QRect(QPoint(index * page.width(), 0), page), titleArr_.value(index),
                                      contentView());
        view->setObjectName(QStringLiteral("QJsampleView"));
        view->show();
        reuseViewArr_.append(view);
    }
    show();
}

QSize QJBigScrollView::pageSize() const
{
    const QSizeF screen = UIScreen::ff_screenSize();
    return {qRound(screen.width()), qRound(screen.height()) - kBarHeight};
}

void QJBigScrollView::scrollViewWillBeginDragging()
{
    offset_ = contentOffset().x();
}

void QJBigScrollView::scrollViewDidEndDecelerating()
{
    endOffset_ = contentOffset().x();
    const int pageWidth = pageSize().width();
    // The page is the settled offset divided by the page width, truncated: an offset of 750 with
    // pages 375 wide gives page 2.
    const qint64 page = static_cast<qint64>(endOffset_ / pageWidth);
    // Offsets before the first page or past the last one move no view and report no page.
    if (endOffset_ < 0 || endOffset_ > double(pageWidth) * (titleArr_.size() - 1))
        return;
    // Settling at the offset where the drag began moves no view, yet the page is still reported
    // below.
    if (endOffset_ > offset_)
        initRightView(page, refresh());
    else if (endOffset_ < offset_)
        initLeftView(page, refresh());
    if (Bgbolck_)
        Bgbolck_(page);
}

void QJBigScrollView::setBgScrollViewContentOffset(qint64 page)
{
    if (page < 0 || page >= titleArr_.size())
        return;
    setContentOffset(QPoint(int(page * pageSize().width()), 0));
    // Pages 0 and 1 take the left path, which moves the last cached view; later pages take the
    // right path, which moves the first.
    if (page < 2)
        initLeftView(page, refresh());
    else
        initRightView(page, refresh());
}

void QJBigScrollView::initRightView(qint64 page, const Completion& complete)
{
    // removeLeftView only looks up the first cached view and changes nothing; the move itself
    // happens in movePageView.
    removeLeftView(page);
    movePageView(0, page, complete);
}

void QJBigScrollView::initLeftView(qint64 page, const Completion& complete)
{
    removeRightView(page);
    movePageView(kCacheSize - 1, page, complete);
}

QJsampleView* QJBigScrollView::removeLeftView(qint64)
{
    return getReuseViewFromArr(0);
}

QJsampleView* QJBigScrollView::removeRightView(qint64)
{
    return getReuseViewFromArr(kCacheSize - 1);
}

QJsampleView* QJBigScrollView::getReuseViewFromArr(qsizetype index) const
{
    return reuseViewArr_.value(index);
}

void QJBigScrollView::movePageView(qsizetype position, qint64 page, const Completion& complete)
{
    // Taking the view out and appending it rotates the cache: with position 0 the first view
    // becomes the last. The position must be 0 to 2.
    QJsampleView* view = reuseViewArr_.takeAt(position);
    const QSize size = pageSize();
    view->setGeometry(QRect(QPoint(int(page * size.width()), 0), size));
    reuseViewArr_.append(view);
    if (complete)
        complete(view, page);
}

QJBigScrollView::Completion QJBigScrollView::refresh()
{
    return [this](QJsampleView* view, qint64 page) { reflashUI(view, page); };
}

void QJBigScrollView::reflashUI(QJsampleView* view, qint64 page)
{
    // One loading view for the pages still reloading: a second page change keeps the first one's.
    if (!loadingView_)
        loadingView_ = Helper::initLoadingViewInView();
    // A guarded pointer, so a view deleted before the queued call runs is skipped rather than
    // used.
    const QPointer<QJsampleView> target = view;
    // The title and reload wait for the main queue, so the loading view created above is up while
    // the page refills.
    MainQueue::async(this, [this, target, page] {
        if (target) {
            target->setTitle(titleArr_.value(page));
            target->reloadData();
        }
        if (loadingView_) {
            loadingView_->hide();
            loadingView_->deleteLater();
        }
        // Cleared after each run, so the next page change creates a new loading view.
        loadingView_ = nullptr;
    });
}
