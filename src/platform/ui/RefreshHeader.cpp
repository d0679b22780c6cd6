#include "platform/ui/RefreshHeader.h"

#include "platform/ui/ActivityIndicatorView.h"
#include "platform/ui/ClockAnimation.h"
#include "platform/ui/RefreshLabel.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/WebView.h"

#include <QEvent>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>

namespace {
// The arrow's colour, that of the state text.
const QColor kTextColor(90, 90, 90);
// Past the top the page follows the finger at half its pace, as a bouncing list does.
constexpr qreal kRubberBand = 0.5;
// From the middle of the text to the middle of the arrow or the spinner.
constexpr int kIndicatorOffset = 20;
constexpr int kArrowLength = 18;
} // namespace

RefreshHeader* RefreshHeader::attach(ScrollView* scrollView, RefreshingBlock refreshingBlock)
{
    auto* header = new RefreshHeader(scrollView, std::move(refreshingBlock));
    header->scrollView_ = scrollView;
    // A list shorter than its frame is pulled all the same.
    scrollView->setAlwaysBounceVertical(true);
    connect(scrollView, &ScrollView::didScroll, header, &RefreshHeader::followScrollView);
    connect(scrollView, &ScrollView::didEndDragging, header, &RefreshHeader::released);
    header->place();
    return header;
}

RefreshHeader* RefreshHeader::attach(WebView* webView, RefreshingBlock refreshingBlock)
{
    auto* header = new RefreshHeader(webView, std::move(refreshingBlock));
    header->webView_ = webView;
    connect(webView, &WebView::pulled, header, &RefreshHeader::followWebPull);
    connect(webView, &WebView::pullReleased, header, [header] {
        if (!header->isRefreshing())
            header->released();
    });
    header->place();
    return header;
}

RefreshHeader::RefreshHeader(QWidget* host, RefreshingBlock refreshingBlock)
    : QWidget(host), refreshingBlock_(std::move(refreshingBlock)),
      label_(new RefreshLabel(QStringLiteral("refreshHeaderText"), this)),
      spinner_(new ActivityIndicatorView(ActivityIndicatorView::Style::Gray, this)),
      animation_(new ClockAnimation(this))
{
    setObjectName(QStringLiteral("refreshHeader"));
    label_->setText(textFor(state_));
    host->installEventFilter(this);
}

QString RefreshHeader::textFor(State state)
{
    switch (state) {
    case State::Pulling:
        return QStringLiteral("松开立即刷新");
    case State::Refreshing:
        return QStringLiteral("正在刷新数据中...");
    case State::Idle:
        break;
    }
    return QStringLiteral("下拉可以刷新");
}

QString RefreshHeader::text() const
{
    return label_->text();
}

void RefreshHeader::beginRefreshing()
{
    if (isRefreshing())
        return;
    setState(State::Refreshing);
    holdInView(true);
    if (refreshingBlock_)
        refreshingBlock_();
}

void RefreshHeader::endRefreshing()
{
    if (!isRefreshing())
        return;
    setState(State::Idle);
    holdInView(false);
}

void RefreshHeader::setState(State state)
{
    if (state == state_)
        return;
    state_ = state;
    label_->setText(textFor(state));
    if (state == State::Refreshing)
        spinner_->startAnimating();
    else
        spinner_->stopAnimating();
    update();
    Q_EMIT stateChanged(state);
}

void RefreshHeader::followScrollView()
{
    place();
    if (scrollView_->isDragging() && !isRefreshing())
        pulled(-scrollView_->contentOffset().y());
}

// A pull while refreshing leaves the header where it is held.
void RefreshHeader::followWebPull(qreal distance)
{
    if (!isRefreshing())
        pulled(std::max(0.0, distance * kRubberBand));
}

void RefreshHeader::pulled(qreal distance)
{
    if (webView_) {
        animation_->stop();
        webView_->setTopInset(qRound(distance));
        place();
    }
    setState(distance >= kHeight ? State::Pulling : State::Idle);
}

void RefreshHeader::released()
{
    if (state_ == State::Pulling)
        beginRefreshing();
    else if (webView_)
        animateTopInset(0);
}

// On a list the header's height joins the top inset while it refreshes, so that the list rests with
// the header in view however the user drags it meanwhile.
void RefreshHeader::holdInView(bool hold)
{
    if (webView_) {
        animateTopInset(hold ? kHeight : 0);
        return;
    }
    if (!scrollView_)
        return;
    QMargins inset = scrollView_->contentInset();
    inset.setTop(inset.top() + (hold ? kHeight : -kHeight));
    scrollView_->setContentInset(inset);
    // A finger on the list leaves it be: its release settles within the new insets.
    if (scrollView_->isDragging())
        return;
    const QPoint offset = scrollView_->contentOffset();
    const int top = scrollView_->minimumContentOffset().y();
    if (hold || offset.y() < top)
        scrollView_->setContentOffset(QPoint(offset.x(), top), true);
}

void RefreshHeader::animateTopInset(int target)
{
    const int from = webView_->topInset();
    if (from == target) {
        animation_->stop();
        return;
    }
    animation_->start(kAnimationMs, ClockAnimation::Curve::EaseOut, [this, from, target](qreal progress) {
        if (!webView_)
            return;
        webView_->setTopInset(qRound(from + (target - from) * progress));
        place();
    });
}

// The header sits right above the content's top edge, wherever that is, and hides while the content
// covers it all.
void RefreshHeader::place()
{
    const int top = scrollView_ ? -scrollView_->contentOffset().y() : webView_ ? webView_->topInset() : 0;
    setGeometry(0, top - kHeight, parentWidget()->width(), kHeight);
    setVisible(top > 0);
    raise();
}

bool RefreshHeader::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Resize && watched == parent())
        place();
    return QWidget::eventFilter(watched, event);
}

void RefreshHeader::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    label_->setGeometry(rect());
    const int textWidth = label_->fontMetrics().horizontalAdvance(textFor(State::Refreshing));
    const QSize spinner = spinner_->sizeHint();
    spinner_->setGeometry(width() / 2 - textWidth / 2 - kIndicatorOffset - spinner.width() / 2,
                          (height() - spinner.height()) / 2, spinner.width(), spinner.height());
}

// The arrow points down while a pull is short of starting a refresh, up once letting go would start it.
void RefreshHeader::paintEvent(QPaintEvent*)
{
    if (isRefreshing())
        return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(kTextColor, 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    const QPointF centre = spinner_->geometry().center();
    const qreal direction = state_ == State::Pulling ? -1 : 1;
    const QPointF tip = centre + QPointF(0, direction * kArrowLength / 2);
    painter.drawLine(centre - QPointF(0, direction * kArrowLength / 2), tip);
    QPainterPath head;
    head.moveTo(tip + QPointF(-5, -direction * 5));
    head.lineTo(tip);
    head.lineTo(tip + QPointF(5, -direction * 5));
    painter.drawPath(head);
}
