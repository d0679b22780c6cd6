#pragma once

#include "platform/ui/ClockAnimation.h"

#include <QMargins>
#include <QPointF>
#include <QPointer>
#include <QSize>
#include <QWidget>

class ScrollIndicator;

// UIKit's scroll view: a frame onto a larger content view that the user drags, with paging, bounce
// and scroll indicators, reporting what happens as signals that lists, pagers and banners hook onto.
//
// Children go into contentView(), placed in content coordinates. Nothing else may lie over the content
// while it moves, or Qt draws the whole frame again at every step instead of moving its pixels: a view
// that stays in place over the content floats as a child of it (floatOverContent). A drag may start on
// any child, a button included: once the finger has moved far enough along an axis this view scrolls,
// the press is taken from the child (it sees a release far outside itself, so a button does not fire).
// A release settles the offset (on the page, back inside the content, or further on with the finger's
// speed) over settleDurationMs() on the process clock; a duration of 0 settles at once.
class ScrollView : public QWidget
{
    Q_OBJECT
    // A rightwards drag that starts on it is its own (SidewaysDrag), not a swipe back.
    Q_PROPERTY(bool scrollsRightwards READ scrollsRightwards)

public:
    static constexpr int kDragThreshold = 8;
    static constexpr qint64 kDefaultSettleMs = 300;

    explicit ScrollView(QWidget* parent = nullptr);

    QWidget* contentView() const { return contentView_; }

    QSize contentSize() const { return contentSize_; }
    void setContentSize(QSize size);
    QPoint contentOffset() const { return offset_.toPoint(); }
    // Not limited to the content, as in UIKit. Animated changes end with didEndScrollingAnimation.
    void setContentOffset(QPoint offset, bool animated = false);
    // Animated, one frame every `frameMs`: a change the user neither asked for nor follows (a banner
    // turning by itself) can draw fewer frames than a scroll under a finger.
    void animateContentOffset(QPoint offset, qint64 frameMs);
    // Room around the content that the offset scrolls into and rests in, as UIKit's content inset: a
    // list rests with its top inset showing above the content, and can scroll its bottom inset into
    // view below it. Changing it leaves the offset where it is.
    QMargins contentInset() const { return contentInset_; }
    void setContentInset(const QMargins& inset);
    // The smallest offset at rest: the top and left insets in view.
    QPoint minimumContentOffset() const { return {-contentInset_.left(), -contentInset_.top()}; }
    // The largest offset that keeps the frame within the content and its insets (never below the
    // smallest).
    QPoint maximumContentOffset() const;
    // Scrolls the least that brings the rectangle (in content coordinates) into the frame.
    void scrollRectToVisible(const QRect& rect, bool animated = false);
    // Keeps the view above the content at that place in this view's frame, whatever the offset: it
    // becomes a child of the content, moved back against every scroll. Drags that start on it are its
    // own, not this view's.
    void floatOverContent(QWidget* view, QPoint position);

    bool isPagingEnabled() const { return pagingEnabled_; }
    void setPagingEnabled(bool enabled) { pagingEnabled_ = enabled; }
    bool bounces() const { return bounces_; }
    void setBounces(bool bounces) { bounces_ = bounces; }
    // A bouncing view whose content fits its frame can still be dragged up and down (and springs
    // back), as a list with a pull-to-refresh header must be.
    bool alwaysBounceVertical() const { return alwaysBounceVertical_; }
    void setAlwaysBounceVertical(bool always) { alwaysBounceVertical_ = always; }
    bool isScrollEnabled() const { return scrollEnabled_; }
    // A finger can move the content sideways: it is wider than the frame with its insets.
    bool scrollsSideways() const { return scrollEnabled_ && canScrollHorizontally(); }
    // A finger dragging rightwards moves the content: it scrolls sideways and has more to its left, or
    // stretches past its left end (bounces).
    bool scrollsRightwards() const
    {
        return scrollsSideways() && (bounces_ || offset_.x() > minimumContentOffset().x());
    }
    void setScrollEnabled(bool enabled) { scrollEnabled_ = enabled; }
    bool showsHorizontalScrollIndicator() const { return showsHorizontalIndicator_; }
    void setShowsHorizontalScrollIndicator(bool shows);
    bool showsVerticalScrollIndicator() const { return showsVerticalIndicator_; }
    void setShowsVerticalScrollIndicator(bool shows);
    qint64 settleDurationMs() const { return settleDurationMs_; }
    void setSettleDurationMs(qint64 ms) { settleDurationMs_ = ms; }
    void setBackgroundColor(const QColor& color);

    bool isDragging() const { return dragging_; }
    bool isDecelerating() const { return decelerating_; }
    // The indicators are drawn while the content moves.
    bool isShowingScrollIndicators() const;

Q_SIGNALS:
    void didScroll();
    void contentSizeChanged();
    void willBeginDragging();
    void didEndDragging(bool willDecelerate);
    void didEndDecelerating();
    void didEndScrollingAnimation();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    enum class Settle { Deceleration, Animation };

    struct Touch
    {
        bool tracking = false;
        quint64 timestamp = 0;
        QPointF startGlobal;
        QPointF startOffset;
        QPointer<QWidget> target;
        QPointF lastGlobal;
        qint64 lastMs = 0;
        // Points per millisecond of the finger, in content direction.
        QPointF velocity;
        // The press stopped the content on its way somewhere; lifting without a drag lets it settle.
        bool stoppedSettling = false;
    };

    bool handleMouse(QWidget* watched, QMouseEvent* event);
    void press(QWidget* watched, const QMouseEvent* event);
    bool move(const QMouseEvent* event);
    bool release();
    bool startsDrag(QPointF travel) const;
    void beginDrag();
    void cancelTargetPress();
    void trackVelocity(QPointF global);
    void endDrag();

    bool canScrollHorizontally() const;
    bool canScrollVertically() const;
    void showIndicators();
    void hideIndicators();
    // Scrolls, or at least bounces, along the vertical axis under a finger.
    bool dragsVertically() const;
    QPointF draggedOffset(QPointF travel) const;
    qreal rubberBand(qreal offset, qreal minimum, qreal maximum) const;
    QPointF restingOffset() const;
    QPointF pagedOffset() const;
    QPointF clampedOffset(QPointF offset) const;
    void settleTo(QPointF target, Settle kind, qint64 frameMs = ClockAnimation::kFrameMs);
    void finishSettling(Settle kind, bool finished);
    void scrollBy(QPointF delta);
    void scrollPage(int direction);
    void setOffset(QPointF offset);
    void layoutContent();

    void watch(QObject* object);
    bool isMine(const QObject* object) const;
    bool isFloating(const QWidget* widget) const;
    void placeFloatingViews();
    void placeIndicators();
    void raiseOverlays();

    struct Floating
    {
        QPointer<QWidget> view;
        QPoint position;
    };

    QWidget* contentView_;
    ScrollIndicator* horizontalIndicator_;
    ScrollIndicator* verticalIndicator_;
    QList<Floating> floating_;
    ClockAnimation* settle_;
    QSize contentSize_;
    QMargins contentInset_;
    QPointF offset_;
    bool pagingEnabled_ = false;
    bool bounces_ = true;
    bool alwaysBounceVertical_ = false;
    bool scrollEnabled_ = true;
    bool showsHorizontalIndicator_ = true;
    bool showsVerticalIndicator_ = true;
    qint64 settleDurationMs_ = kDefaultSettleMs;
    bool dragging_ = false;
    bool decelerating_ = false;
    Touch touch_;
};
