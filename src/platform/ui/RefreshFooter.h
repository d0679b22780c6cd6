#pragma once

#include <QPointer>
#include <QWidget>
#include <functional>

class ActivityIndicatorView;
class QLabel;
class ScrollView;

// Load-more below a list's content. It sits right under the last row, and the list's bottom inset
// grows by its height so that it can be scrolled into view. Scrolling down to the end of a list
// taller than its frame, or tapping the footer, starts refreshing: the spinner turns and the
// refreshing block runs, until the owner ends it: endRefreshing() makes it ready for the next page,
// endRefreshingWithNoMoreData() shows "没有更多数据了" and starts nothing more until
// resetNoMoreData(). Ending a refresh leaves the no-more-data state as it is.
class RefreshFooter : public QWidget
{
    Q_OBJECT

public:
    enum class State { Idle, Refreshing, NoMoreData };
    using RefreshingBlock = std::function<void()>;

    static constexpr int kHeight = 44;

    // The scroll view adopts the footer, in place of the one it had.
    static RefreshFooter* attach(ScrollView* scrollView, RefreshingBlock refreshingBlock);

    static QString textFor(State state);

    State state() const { return state_; }
    bool isRefreshing() const { return state_ == State::Refreshing; }
    // The text the footer shows.
    QString text() const;
    // Runs the refreshing block; nothing unless idle.
    void beginRefreshing();
    // Ready for the next page again; nothing unless refreshing.
    void endRefreshing();
    void endRefreshingWithNoMoreData();
    // Ready for the next page again; nothing unless there was no more data.
    void resetNoMoreData();
    // Takes the footer off its list, whose bottom inset shrinks back, and deletes it later.
    void remove();

Q_SIGNALS:
    void stateChanged(RefreshFooter::State state);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    RefreshFooter(ScrollView* scrollView, RefreshingBlock refreshingBlock);
    void setState(State state);
    void scrolled();
    bool reachedTheEnd() const;
    void growBottomInset(int by);
    void place();

    QPointer<ScrollView> scrollView_;
    RefreshingBlock refreshingBlock_;
    State state_ = State::Idle;
    QLabel* label_;
    ActivityIndicatorView* spinner_;
    int lastOffsetY_ = 0;
};
