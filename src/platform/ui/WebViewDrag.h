#pragma once

#include <QObject>
#include <QPointF>
#include <QPointer>
#include <functional>
#include <memory>

class QMouseEvent;
class QWidget;

// A finger on a web page, as on a phone: a drag scrolls the page under it instead of selecting text,
// and a press that lifts without dragging reaches the page as a click. The page hears of a press only
// once the finger lifts, since until the finger moves nobody knows which of the two it is. A drag down
// that starts with the page at its top scrolls nothing: it pulls, reported as the distance the finger
// has gone down and then the release, for a pull-to-refresh header to follow.
class WebViewDrag : public QObject
{
    Q_OBJECT

public:
    static constexpr int kDragThreshold = 8;

    // `atTop` answers whether the page is scrolled to its top.
    WebViewDrag(std::function<bool()> atTop, QObject* parent);
    ~WebViewDrag() override;

    // The engine's view: the drags that start on it or on anything that comes inside it are handled.
    void watch(QWidget* view);

Q_SIGNALS:
    void pulled(qreal distance);
    void pullReleased();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    enum class Mode { Waiting, Scrolling, Pulling };

    void watchTree(QObject* object);
    bool press(QWidget* target, const QMouseEvent* event);
    bool move(const QMouseEvent* event);
    bool release(const QMouseEvent* event);
    void begin(QPointF travel);
    void scrollBy(QPointF delta, QPointF position);
    void replay(QMouseEvent* event);

    std::function<bool()> atTop_;
    QPointer<QWidget> target_;
    std::unique_ptr<QMouseEvent> press_;
    Mode mode_ = Mode::Waiting;
    bool startedAtTop_ = false;
    // Set while a held press goes on to the page, so that it passes this filter.
    bool replaying_ = false;
    QPointF lastGlobal_;
};
