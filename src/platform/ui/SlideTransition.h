#pragma once

#include <QHash>
#include <QObject>
#include <QPoint>
#include <QPointer>
#include <functional>

class ClockAnimation;
class QLabel;
class QPixmap;
class QWidget;

// Slides two live views against each other, as a navigation or a presentation does on the phone: the
// front view comes in over the back one from the right edge (a push; a pop is the same run backwards)
// or from the bottom (a presentation). The views only move, so nothing is laid out again per frame and
// whatever changes inside them meanwhile (a reply's rows) shows at once.
//
// The progress says how far the front view covers the back one: at 0 the front lies just beyond the
// edge and the back one at rest; at 1 the front is at rest and, sideways, the back one has drifted
// 30% of the width to the left. While it animates no tap reaches any screen. A slide may instead
// follow a finger (setProgress) until it is let go with animateTo.
//
// A new transition first finishes the slides under way that move its own screens' views or views inside
// them (finishMoving), which jump to their end; a slide following a finger goes back to where it
// started. A slide that only moves a view holding the new transition's screens (a pager setting up its
// pages inside a screen that slides in) goes on.
class SlideTransition : public QObject
{
public:
    enum class Edge { Right, Bottom };

    static constexpr qint64 kDurationMs = 350;
    // How far, as a part of the width, the back view drifts while the front one covers it.
    static constexpr qreal kDrift = 0.3;

    // Both views keep their parent; their places now are their places at rest. The front one is
    // stacked right above the back one.
    SlideTransition(QWidget* front, QWidget* back, Edge edge, QObject* parent);
    ~SlideTransition() override;
    SlideTransition(const SlideTransition&) = delete;
    SlideTransition& operator=(const SlideTransition&) = delete;

    void setProgress(qreal progress);
    // Animates from where it is to the target, over the part of the full duration that the way left
    // takes, then runs `done`. Replaces an animation or a finger under way.
    void animateTo(qreal target, std::function<void()> done);
    bool isAnimating() const;
    // Follows setProgress from now on; when another transition starts first, the slide goes back to
    // the progress it had here and runs `interrupted`.
    void follow(std::function<void()> interrupted);
    bool isFollowing() const { return following_; }
    // Ends the animation or the following at once at its end, running its completion.
    void finish();
    // Forgets the completion of an animation or a finger under way, leaving the views where they are.
    void release();

    // Widgets that ride with a view from where they are (in the views' parent): what a screen shows
    // beyond its own view, such as its bars, live as they are. The back view's lie under the front view,
    // the front view's over it. Back at their places with restore().
    void carryWithBack(QWidget* rider);
    void carryWithFront(QWidget* rider);
    // A picture that rides with the back view from that place, gone with restore().
    void carryWithBack(const QPixmap& picture, QPoint place);
    bool carries(const QWidget* rider) const;

    bool moves(const QWidget* view) const;
    // Whether it moves the view or a view inside it.
    bool movesWithin(const QWidget* view) const;
    // The container laid the view out again: its new place is its place at rest.
    void setRestPosition(QWidget* view, QPoint position);
    // Puts both views at rest and takes the shadow away.
    void restore();

    // Slides all the way to `to` (1: the front view comes in, 0: it goes), then puts both views at
    // rest, removes the slide and runs `done`.
    static void run(QWidget* front, QWidget* back, Edge edge, qreal to, QObject* parent,
                    std::function<void()> done);
    // Finishes the slides under way that move one of the views or a view inside one of them.
    static void finishMoving(const QList<const QWidget*>& views);
    // Runs the task at once when no slide is under way, else once none is (a slide following a finger
    // is under way too): for work that holds the main thread long enough to stop a slide.
    static void whenStill(const QObject* context, std::function<void()> task);

private:
    struct Carried
    {
        QPointer<QWidget> rider;
        bool withFront = false;
        // Made for the slide, so gone with it.
        bool owned = false;
    };

    QPoint offsetOf(const QWidget* view, bool front) const;
    void carry(QWidget* rider, bool withFront, bool owned);
    void place();
    void placeShadow();
    void putCarriedBack();
    void settle();
    void block(bool blocking);
    void leaveUnderWay();
    static void runWhenStill(std::function<void()> task);

    QPointer<QWidget> front_;
    QPointer<QWidget> back_;
    Edge edge_;
    QHash<const QWidget*, QPoint> rest_;
    QPointer<QLabel> shadow_;
    QList<Carried> carried_;
    ClockAnimation* animation_;
    qreal progress_ = 1.0;
    qreal target_ = 1.0;
    std::function<void()> done_;
    bool following_ = false;
    bool blocking_ = false;
};
