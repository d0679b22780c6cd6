#pragma once

#include "platform/ui/ClockAnimation.h"
#include "platform/ui/ImageView.h"

#include <QColor>
#include <QList>
#include <QPixmap>
#include <QStringList>
#include <QWidget>

class PageControl;
class RepeatingTimer;
class ScrollView;

// A banner of remote pictures, one to a page, swiped sideways, with page dots centred near its
// bottom. Unless auto scrolling is off it turns to the next picture every interval on the process
// clock (never while a finger drags it). With the loop on, the default, it runs on from the last
// picture to the first and back without a jump the user could see: a copy of each end picture lies
// beyond the other end, and a page that comes to rest on a copy is swapped for the original. A tap
// on a picture reports the picture's index.
class Carousel : public QWidget
{
    Q_OBJECT

public:
    static constexpr qint64 kDefaultIntervalMs = 2000;
    // From the bottom edge to the middle of the dots.
    static constexpr int kDotsBottomOffset = 15;
    // A turn of the banner's own draws every other frame of a 60 Hz screen, evenly paced: at rest on a
    // screen that shows the banner, its turns are nearly all the app's work, and under X each frame
    // costs a round trip to the display server. A drag or a tap on the dots draws every frame.
    static constexpr qint64 kTurnFrameMs = 33;

    explicit Carousel(QWidget* parent = nullptr);

    QStringList imageURLStringsGroup() const { return addresses_; }
    // Shows these pictures from the first, each over the placeholder until it has loaded; none
    // leaves the banner empty, without dots.
    void setImageURLStringsGroup(const QStringList& addresses);
    QPixmap placeholderImage() const { return placeholder_; }
    // Shown by each picture until it has loaded; set it before the pictures.
    void setPlaceholderImage(const QPixmap& placeholder);
    ImageView::ContentMode imageContentMode() const { return contentMode_; }
    void setImageContentMode(ImageView::ContentMode mode);

    bool autoScroll() const { return autoScroll_; }
    void setAutoScroll(bool autoScroll);
    qint64 autoScrollTimeInterval() const { return intervalMs_; }
    void setAutoScrollTimeInterval(qint64 intervalMs);
    bool infiniteLoop() const { return infiniteLoop_; }
    void setInfiniteLoop(bool infiniteLoop);

    void setBackgroundColor(const QColor& color);
    // The dots: their colours are set here; they hide for a single picture.
    PageControl* pageControl() const { return pageControl_; }
    ScrollView* scrollView() const { return scrollView_; }

    int numberOfImages() const { return static_cast<int>(addresses_.size()); }
    // The picture in view (0 when there is none).
    int currentIndex() const;
    // Animated, the shortest way round when the loop is on.
    void scrollToIndex(int index, bool animated = true);
    // The view that shows the picture (not its copy beyond the other end); nullptr out of range.
    ImageView* imageViewAt(int index) const;

Q_SIGNALS:
    void didSelectItemAtIndex(int index);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    bool loops() const;
    int pageOfIndex(int index) const;
    int indexOfPage(int page) const;
    int currentPage() const;
    // Starts at the picture of that index.
    void rebuildPages(int index);
    // Lays the pages out for the banner's size and rests on that page.
    void layoutPages(int page);
    // Each page loads its picture (which its image view decodes at the page's size) over the
    // placeholder fitted to the page, so that the frames of a turn draw both without scaling.
    void loadPictures();
    QPixmap fittedToPage(const QPixmap& picture) const;
    void showPage(int page, bool animated, qint64 frameMs = ClockAnimation::kFrameMs);
    void wrapAround();
    void layoutPageControl();
    void updatePageControl();
    void restartTimer();
    void turnPage();

    ScrollView* scrollView_;
    PageControl* pageControl_;
    RepeatingTimer* timer_;
    QList<ImageView*> pages_;
    QStringList addresses_;
    QPixmap placeholder_;
    // The size the pages' pictures were fitted to.
    QSize fittedSize_;
    ImageView::ContentMode contentMode_ = ImageView::ContentMode::ScaleToFill;
    bool autoScroll_ = true;
    bool infiniteLoop_ = true;
    qint64 intervalMs_ = kDefaultIntervalMs;
};
