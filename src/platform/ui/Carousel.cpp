/*
 * Lays a row of full-size picture pages inside a paging scroll view. It keeps the dots, an
 * auto-turn timer and the loop in step with the scroll offset. With the loop on, pages_ holds n +
 * 2 views: page 0 copies the last picture, pages 1 to n are the pictures, and page n + 1 copies
 * the first. pageOfIndex and indexOfPage convert between picture indexes and pages. The current
 * page is always read back from the content offset rather than stored. Setting the addresses or
 * the loop rebuilds every page, and whenever motion comes to rest on a copy, wrapAround moves to
 * its original.
 */
#include "platform/ui/Carousel.h"

#include "platform/foundation/RepeatingTimer.h"
#include "platform/ui/OffScreenPause.h"
#include "platform/ui/PageControl.h"
#include "platform/ui/ScrollView.h"

#include <QMouseEvent>
#include <QResizeEvent>
#include <QUrl>
#include <algorithm>
#include <functional>

namespace {
// The height of the strip that holds the dots.
constexpr int kDotsHeight = 20;

// A picture that reports a tap: a press and a release inside it. Once the banner drags, its scroll
// view hands the pressed picture a release far outside, so a swipe never counts as a tap.
class CarouselPage : public ImageView
{
public:
    CarouselPage(std::function<void()> tapped, QWidget* parent)
        : ImageView(parent), tapped_(std::move(tapped))
    {
        setUserInteractionEnabled(true);
    }

protected:
    void mousePressEvent(QMouseEvent* event) override
    {
        // Accepting only a left press makes the matching release come to this page. Presses of
        // other buttons are passed on.
        event->setAccepted(event->button() == Qt::LeftButton);
    }

    void mouseReleaseEvent(QMouseEvent* event) override
    {
        // The position is in the page's own coordinates, so a release that has moved off the page
        // is not a tap.
        if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
            tapped_();
    }

private:
    std::function<void()> tapped_;
};
} // namespace

Carousel::Carousel(QWidget* parent)
    : QWidget(parent), scrollView_(new ScrollView(this)), pageControl_(new PageControl(this)),
      timer_(new RepeatingTimer(this))
{
    setObjectName(QStringLiteral("carousel"));
    OffScreenPause::follow(timer_);
    scrollView_->setPagingEnabled(true);
    scrollView_->setShowsHorizontalScrollIndicator(false);
    scrollView_->setShowsVerticalScrollIndicator(false);
    pageControl_->setHidesForSinglePage(true);
    connect(scrollView_, &ScrollView::didScroll, this, &Carousel::updatePageControl);
    // A finger holds the banner still: no page turns under it, and the interval starts again after.
    connect(scrollView_, &ScrollView::willBeginDragging, this, [this] { timer_->stop(); });
    // A drag that ends without momentum is already at rest, so the wrap happens now. Otherwise
    // didEndDecelerating wraps once the motion stops.
    connect(scrollView_, &ScrollView::didEndDragging, this, [this](bool willDecelerate) {
        if (!willDecelerate)
            wrapAround();
        restartTimer();
    });
    connect(scrollView_, &ScrollView::didEndDecelerating, this, &Carousel::wrapAround);
    // Animated turns and taps on the dots end here, and may also have landed on a copy.
    connect(scrollView_, &ScrollView::didEndScrollingAnimation, this, &Carousel::wrapAround);
    connect(pageControl_, &PageControl::valueChanged, this, [this](int index) { scrollToIndex(index); });
    // With no pictures yet, this still sizes the scroll view and places the dots.
    layoutPages(0);
}

void Carousel::setImageURLStringsGroup(const QStringList& addresses)
{
    addresses_ = addresses;
    rebuildPages(0);
}

void Carousel::setPlaceholderImage(const QPixmap& placeholder)
{
    // Not applied to pages already built. It takes effect at the next loadPictures, which runs on
    // a rebuild, a new content mode or a new size.
    placeholder_ = placeholder;
}

void Carousel::setImageContentMode(ImageView::ContentMode mode)
{
    contentMode_ = mode;
    for (ImageView* page : std::as_const(pages_))
        page->setContentMode(mode);
    // The placeholder is fitted with the content mode's aspect mode, so the pictures are loaded
    // again for the new mode.
    loadPictures();
}

void Carousel::setAutoScroll(bool autoScroll)
{
    autoScroll_ = autoScroll;
    restartTimer();
}

void Carousel::setAutoScrollTimeInterval(qint64 intervalMs)
{
    intervalMs_ = intervalMs;
    restartTimer();
}

void Carousel::setInfiniteLoop(bool infiniteLoop)
{
    // Returning early on the same value avoids a rebuild that would jump the banner.
    if (infiniteLoop == infiniteLoop_)
        return;
    // Read before the flag changes, because indexOfPage answers by the current value of loops().
    const int index = currentIndex();
    infiniteLoop_ = infiniteLoop;
    rebuildPages(index);
}

void Carousel::setBackgroundColor(const QColor& color)
{
    // Without auto-fill, the Window colour is not painted behind the pages.
    setAutoFillBackground(true);
    QPalette colours = palette();
    colours.setColor(QPalette::Window, color);
    setPalette(colours);
}

int Carousel::currentIndex() const
{
    return pages_.isEmpty() ? 0 : indexOfPage(currentPage());
}

void Carousel::scrollToIndex(int index, bool animated)
{
    // Any index is out of range when there are no pictures.
    if (index < 0 || index >= numberOfImages())
        return;
    int page = pageOfIndex(index);
    // The copy of an end picture may lie nearer than the picture itself.
    if (animated && loops()) {
        // Index 0 has its copy at page n + 1, and the last index has its copy at page 0; for any
        // other index, copy equals page. With 5 pictures, going from page 5 to index 0 compares
        // page 1 (4 away) with page 6 (1 away). It picks 6, and wrapAround later moves to page 1.
        const int copy = index == 0 ? numberOfImages() + 1 : (index == numberOfImages() - 1 ? 0 : page);
        if (std::abs(copy - currentPage()) < std::abs(page - currentPage()))
            page = copy;
    }
    showPage(page, animated);
}

ImageView* Carousel::imageViewAt(int index) const
{
    return index >= 0 && index < numberOfImages() ? pages_.at(pageOfIndex(index)) : nullptr;
}

void Carousel::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    // Re-laid at the page in view, so a resize keeps the same picture showing.
    layoutPages(currentPage());
    // Pictures are fitted again only when the size differs from the one they were last fitted to.
    if (size() != fittedSize_)
        loadPictures();
}

bool Carousel::loops() const
{
    // A single picture never loops, so it gets no copies.
    return infiniteLoop_ && numberOfImages() > 1;
}

int Carousel::pageOfIndex(int index) const
{
    return loops() ? index + 1 : index;
}

int Carousel::indexOfPage(int page) const
{
    // With n = 3, page 0 gives (−1 + 3) % 3 = 2 and page 4 gives 6 % 3 = 0, which are the copied
    // pictures.
    return loops() ? (page - 1 + numberOfImages()) % numberOfImages() : page;
}

// By the offset, so that it also holds while the pictures move.
int Carousel::currentPage() const
{
    const int width = scrollView_->width();
    if (width <= 0 || pages_.isEmpty())
        return pageOfIndex(0);
    // Rounded to the nearest page. With a width of 320, an offset of 500 gives 1.56, so page 2;
    // the clamp keeps overscroll within the pages.
    const int page = qRound(scrollView_->contentOffset().x() / qreal(width));
    return std::clamp(page, 0, static_cast<int>(pages_.size()) - 1);
}

void Carousel::rebuildPages(int index)
{
    for (ImageView* page : std::as_const(pages_)) {
        // Hidden at once and left for the event loop to delete.
        page->hide();
        page->deleteLater();
    }
    pages_.clear();
    const int count = loops() ? numberOfImages() + 2 : numberOfImages();
    for (int page = 0; page < count; ++page) {
        const int shown = indexOfPage(page);
        // Each page reports its shown index, so a copy reports the index of the picture it copies.
        auto* view = new CarouselPage([this, shown] { Q_EMIT didSelectItemAtIndex(shown); },
                                      scrollView_->contentView());
        // Only the pictures themselves are named; their copies stay out of the way of lookups.
        if (page == pageOfIndex(shown))
            view->setObjectName(QStringLiteral("carouselImage%1").arg(shown));
        view->setContentMode(contentMode_);
        view->show();
        pages_.append(view);
    }
    loadPictures();
    pageControl_->setNumberOfPages(numberOfImages());
    // An old index beyond the new count lands on the last picture. No pictures gives page 0.
    layoutPages(pageOfIndex(std::clamp(index, 0, std::max(0, numberOfImages() - 1))));
    restartTimer();
}

void Carousel::layoutPages(int page)
{
    scrollView_->setGeometry(rect());
    for (qsizetype i = 0; i < pages_.size(); ++i)
        pages_.at(i)->setGeometry(static_cast<int>(i) * width(), 0, width(), height());
    scrollView_->setContentSize(QSize(width() * static_cast<int>(pages_.size()), height()));
    showPage(page, false);
    layoutPageControl();
}

void Carousel::loadPictures()
{
    // Recorded so that resizeEvent can skip reloading at the same size.
    fittedSize_ = size();
    const QPixmap placeholder = fittedToPage(placeholder_);
    for (qsizetype page = 0; page < pages_.size(); ++page)
        pages_.at(page)->setImageWithUrl(QUrl(addresses_.at(indexOfPage(static_cast<int>(page)))),
                                         placeholder);
}

QPixmap Carousel::fittedToPage(const QPixmap& picture) const
{
    // A null picture, or a banner with no size yet, is returned untouched.
    if (picture.isNull() || size().isEmpty())
        return picture;
    const qreal ratio = devicePixelRatioF();
    // Scaled in device pixels and then tagged with the ratio, so it measures the page's size in
    // points. At a ratio of 2, a 320×160 banner gives a 640×320 pixmap.
    QPixmap fitted =
        picture.scaled(size() * ratio, ImageView::aspectRatioMode(contentMode_), Qt::SmoothTransformation);
    fitted.setDevicePixelRatio(ratio);
    return fitted;
}

void Carousel::showPage(int page, bool animated, qint64 frameMs)
{
    const QPoint offset(page * scrollView_->width(), 0);
    if (animated)
        scrollView_->animateContentOffset(offset, frameMs);
    else
        scrollView_->setContentOffset(offset);
    // Also set for animated moves. didScroll keeps the dots updated as the offset changes.
    updatePageControl();
}

// A page at rest on the copy of an end picture gives way to the picture itself, which looks the same.
void Carousel::wrapAround()
{
    if (!loops())
        return;
    const int page = currentPage();
    // Page 0 shows the last picture, whose original is page n. Page n + 1 shows the first, whose
    // original is page 1.
    if (page == 0)
        showPage(numberOfImages(), false);
    else if (page == numberOfImages() + 1)
        showPage(1, false);
}

void Carousel::layoutPageControl()
{
    // The dots are padded by their spacing on each side and centred across the banner, with their
    // middle kDotsBottomOffset above the bottom.
    const int dotsWidth =
        pageControl_->sizeForNumberOfPages(numberOfImages()).width() + 2 * PageControl::kDotSpacing;
    pageControl_->setGeometry((width() - dotsWidth) / 2, height() - kDotsBottomOffset - kDotsHeight / 2,
                              dotsWidth, kDotsHeight);
    // Kept above the scroll view's pages.
    pageControl_->raise();
}

void Carousel::updatePageControl()
{
    pageControl_->setCurrentPage(currentIndex());
}

void Carousel::restartTimer()
{
    timer_->stop();
    // With auto scroll off or a single picture, the timer stays stopped.
    if (autoScroll_ && numberOfImages() > 1)
        timer_->start(intervalMs_, [this] { turnPage(); });
}

// Without the loop the last picture is followed by the first at once, as the banner starts over.
void Carousel::turnPage()
{
    // A tick that comes during a drag is skipped.
    if (scrollView_->isDragging())
        return;
    if (loops()) {
        // With the loop on, every turn goes one page forward. With n = 3, page 3 moves to copy
        // page 4, and the scrolling-animation signal wraps it to page 1.
        showPage(std::min(currentPage() + 1, static_cast<int>(pages_.size()) - 1), true, kTurnFrameMs);
        return;
    }
    const int next = currentIndex() + 1;
    if (next < numberOfImages())
        showPage(pageOfIndex(next), true, kTurnFrameMs);
    else
        showPage(pageOfIndex(0), false);
}
