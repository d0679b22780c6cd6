/*
 * Adds a load-more footer inside a scroll view's content, with three states: idle, refreshing and
 * no more data. Taps and downward scrolls drive it. On creation the footer grows the view's bottom
 * inset by its height, and remove() shrinks it back. It follows contentSizeChanged and the view's
 * resize events to stay just below the last row. setState() is the one place that changes the text
 * and the spinner and emits stateChanged.
 */
#include "platform/ui/RefreshFooter.h"

#include "platform/ui/ActivityIndicatorView.h"
#include "platform/ui/RefreshLabel.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/TapRecognizer.h"

#include <QEvent>

namespace {
// From the middle of the text to the middle of the spinner.
constexpr int kSpinnerOffset = 20;
} // namespace

RefreshFooter* RefreshFooter::attach(ScrollView* scrollView, RefreshingBlock refreshingBlock)
{
    // Removes any footer already on this view, so the inset is grown by one live footer only.
    // Footers already removed have no scroll view and are skipped.
    for (RefreshFooter* earlier :
         scrollView->contentView()->findChildren<RefreshFooter*>(Qt::FindDirectChildrenOnly)) {
        if (earlier->scrollView_)
            earlier->remove();
    }
    auto* footer = new RefreshFooter(scrollView, std::move(refreshingBlock));
    footer->show();
    return footer;
}

RefreshFooter::RefreshFooter(ScrollView* scrollView, RefreshingBlock refreshingBlock)
    : QWidget(scrollView->contentView()), scrollView_(scrollView),
      refreshingBlock_(std::move(refreshingBlock)),
      label_(new RefreshLabel(QStringLiteral("refreshFooterText"), this)),
      spinner_(new ActivityIndicatorView(ActivityIndicatorView::Style::Gray, this)),
      lastOffsetY_(scrollView->contentOffset().y())
{
    setObjectName(QStringLiteral("refreshFooter"));
    label_->setText(textFor(state_));
    // A tap anywhere on the footer begins refreshing, which does nothing unless the footer is
    // idle.
    new TapRecognizer(this, [this] { beginRefreshing(); });
    connect(scrollView, &ScrollView::didScroll, this, &RefreshFooter::scrolled);
    connect(scrollView, &ScrollView::contentSizeChanged, this, &RefreshFooter::place);
    scrollView->installEventFilter(this);
    // The inset grows before the first placement, and the constructor's lastOffsetY_ is the offset
    // at attach time, so the first scroll compares against that.
    growBottomInset(kHeight);
    place();
}

QString RefreshFooter::textFor(State state)
{
    switch (state) {
    case State::Refreshing:
        return QStringLiteral("正在加载更多的数据...");
    case State::NoMoreData:
        return QStringLiteral("没有更多数据了");
    case State::Idle:
        break;
    }
    // Idle falls through to the default text.
    return QStringLiteral("点击或上拉加载更多");
}

QString RefreshFooter::text() const
{
    return label_->text();
}

void RefreshFooter::beginRefreshing()
{
    // Needs a live scroll view, so a removed footer never starts loading.
    if (state_ != State::Idle || !scrollView_)
        return;
    setState(State::Refreshing);
    // The state is Refreshing before the block runs, so a block that calls endRefreshing() at once
    // leaves the footer idle.
    if (refreshingBlock_)
        refreshingBlock_();
}

void RefreshFooter::endRefreshing()
{
    if (isRefreshing())
        setState(State::Idle);
}

void RefreshFooter::endRefreshingWithNoMoreData()
{
    // Applies from any state, including Idle, where no refresh was running.
    setState(State::NoMoreData);
}

void RefreshFooter::resetNoMoreData()
{
    if (state_ == State::NoMoreData)
        setState(State::Idle);
}

void RefreshFooter::remove()
{
    if (!scrollView_)
        return;
    scrollView_->removeEventFilter(this);
    // Stops scroll, content-size and resize callbacks before deletion. Nulling scrollView_ then
    // makes later remove() and beginRefreshing() calls do nothing.
    disconnect(scrollView_, nullptr, this, nullptr);
    growBottomInset(-kHeight);
    scrollView_ = nullptr;
    hide();
    deleteLater();
}

void RefreshFooter::setState(State state)
{
    // Setting the same state changes nothing and emits nothing.
    if (state == state_)
        return;
    state_ = state;
    label_->setText(textFor(state));
    if (state == State::Refreshing)
        spinner_->startAnimating();
    else
        spinner_->stopAnimating();
    Q_EMIT stateChanged(state);
}

// Only a move down counts, so that neither the content growing under the footer nor a bounce back
// up after a failed load starts another one by itself.
void RefreshFooter::scrolled()
{
    const int y = scrollView_->contentOffset().y();
    const bool down = y > lastOffsetY_;
    lastOffsetY_ = y;
    if (down && state_ == State::Idle && reachedTheEnd())
        beginRefreshing();
}

// A list shorter than its frame never scrolls to its end: there the footer waits for a tap.
bool RefreshFooter::reachedTheEnd() const
{
    const bool taller =
        scrollView_->contentInset().top() + scrollView_->contentSize().height() > scrollView_->height();
    // Example: frame 600, top inset 64, content 500 gives 564, which is not above 600, so it never
    // counts as the end even at the largest offset.
    return taller && scrollView_->contentOffset().y() >= scrollView_->maximumContentOffset().y();
}

void RefreshFooter::growBottomInset(int by)
{
    QMargins inset = scrollView_->contentInset();
    inset.setBottom(inset.bottom() + by);
    scrollView_->setContentInset(inset);
}

// Right below the content's bottom edge, in the content, so that it moves with it.
void RefreshFooter::place()
{
    if (scrollView_)
        setGeometry(0, scrollView_->contentSize().height(), scrollView_->width(), kHeight);
}

bool RefreshFooter::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == scrollView_ && event->type() == QEvent::Resize)
        place();
    return QWidget::eventFilter(watched, event);
}

void RefreshFooter::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    label_->setGeometry(rect());
    // The spinner is placed against the refreshing text's width whatever text is shown, so it does
    // not move between states. Example: 320 wide, text 160, spinner 20 gives x = 160 − 80 − 20 −
    // 10 = 50.
    const int textWidth = label_->fontMetrics().horizontalAdvance(textFor(State::Refreshing));
    const QSize spinner = spinner_->sizeHint();
    spinner_->setGeometry(width() / 2 - textWidth / 2 - kSpinnerOffset - spinner.width() / 2,
                          (height() - spinner.height()) / 2, spinner.width(), spinner.height());
}
