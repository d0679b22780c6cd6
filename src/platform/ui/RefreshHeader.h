#pragma once

#include <QPointer>
#include <QWidget>
#include <functional>

class ActivityIndicatorView;
class ClockAnimation;
class QLabel;
class ScrollView;
class WebView;

// Pull-to-refresh above a list or a web page. Pulling the content down past the header's height shows
// "松开立即刷新"; letting go there starts refreshing: the header stays in view with a spinner and the
// refreshing block runs, until the owner calls endRefreshing(). beginRefreshing() does the same from
// code.
//
// On a scroll view the header follows the content's top edge as the view bounces, and makes it bounce
// however short its content; while refreshing it adds its height to the view's top inset. On a web
// view (whose page does not bounce) the pull the view reports, a drag down that starts while the page
// is scrolled to its top, moves the whole page down; any other drag stays the page's own.
class RefreshHeader : public QWidget
{
    Q_OBJECT

public:
    enum class State { Idle, Pulling, Refreshing };
    using RefreshingBlock = std::function<void()>;

    static constexpr int kHeight = 54;
    static constexpr qint64 kAnimationMs = 250;

    // The scroll view adopts the header.
    static RefreshHeader* attach(ScrollView* scrollView, RefreshingBlock refreshingBlock);
    // The web view adopts the header.
    static RefreshHeader* attach(WebView* webView, RefreshingBlock refreshingBlock);

    static QString textFor(State state);

    State state() const { return state_; }
    bool isRefreshing() const { return state_ == State::Refreshing; }
    // The text the header shows.
    QString text() const;
    // Brings the header into view and runs the refreshing block; nothing while already refreshing.
    void beginRefreshing();
    // Lets the header slide away again; nothing unless refreshing.
    void endRefreshing();

Q_SIGNALS:
    void stateChanged(RefreshHeader::State state);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    RefreshHeader(QWidget* host, RefreshingBlock refreshingBlock);
    void followScrollView();
    void followWebPull(qreal distance);
    void setState(State state);
    // The distance the content has been pulled down while the finger is on it.
    void pulled(qreal distance);
    void released();
    // Keeps the header in view below the top edge while refreshing, or lets it go.
    void holdInView(bool hold);
    void animateTopInset(int target);
    void place();

    QPointer<ScrollView> scrollView_;
    QPointer<WebView> webView_;
    RefreshingBlock refreshingBlock_;
    State state_ = State::Idle;
    QLabel* label_;
    ActivityIndicatorView* spinner_;
    ClockAnimation* animation_;
};
