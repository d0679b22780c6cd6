/*
 * Draws a horizontally scrolling strip of session tabs, each with a time and a state line, and a
 * white rounded marker behind the selected tab. setModel turns the model's sessions into maps of
 * "time" and "title", and setTitleArray rebuilds the tabs and the marker from them. A tap goes
 * through observingTapGesture to selectedTimeAtIndex, which slides the marker with ClockAnimation.
 * When the slide finishes, finishSelection styles the new tab and scrolls it toward the centre.
 * The marker stays hidden until the first selection, and currentIndex_ and the single animation
 * link these steps.
 */
#include "promotions/KLHSecKillScheduleToolView.h"

#include "platform/ui/ClockAnimation.h"
#include "platform/ui/Font.h"
#include "platform/ui/TapRecognizer.h"

#include <QLabel>

namespace {
const QColor kAccent(244, 62, 121);
const QColor kStateColour(210, 38, 93);
constexpr qreal kTimeFont = 17;
constexpr qreal kStateFont = 12;
constexpr qreal kSelectedScale = 1.2;

void paint(QLabel* label, const QColor& colour, qreal fontSize)
{
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, colour);
    label->setPalette(palette);
    label->setFont(Font::systemFontOfSize(fontSize));
}
} // namespace

KLHSecKillScheduleToolView::KLHSecKillScheduleToolView(QWidget* parent)
    : ScrollView(parent), move_(new ClockAnimation(this))
{
    // The strip scrolls freely, without paging, bounce or indicators.
    setPagingEnabled(false);
    setBounces(false);
    setShowsHorizontalScrollIndicator(false);
    setShowsVerticalScrollIndicator(false);
    setBackgroundColor(kAccent);
}

void KLHSecKillScheduleToolView::setModel(const KLSeckillHomeModel& model)
{
    model_ = model;
    QList<QVariantMap> titles;
    for (const App_Miaosha_Time& session : model.app_miaosha_time)
        titles.append({{QStringLiteral("time"), session.time}, {QStringLiteral("title"), session.str}});
    setTitleArray(titles);
}

void KLHSecKillScheduleToolView::setTitleArray(const QList<QVariantMap>& titleArray)
{
    titleArray_ = titleArray;
    // Only a non-empty list rebuilds the tabs.
    if (!titleArray.isEmpty())
        buildItems();
}

int KLHSecKillScheduleToolView::itemWidth() const
{
    const int count = static_cast<int>(titleArray_.size());
    // At most three tabs fit across: at width 360, five sessions give 120 each and 600 of
    // scrollable content, and two give 180. The qMax guard stops zero sessions from dividing by
    // zero.
    return count > 2 ? width() / 3 : width() / qMax(1, count);
}

QWidget* KLHSecKillScheduleToolView::itemAt(int index) const
{
    // QList::value gives nullptr for an index out of range.
    return items_.value(index);
}

void KLHSecKillScheduleToolView::buildItems()
{
    // Stops the marker's move before the views it works on are deleted and rebuilt.
    move_->stop();
    // Its own views only: the content also holds the scroll indicators.
    qDeleteAll(items_);
    items_.clear();
    // The marker is deleted too and recreated below.
    delete indicatorView_;
    const int w = itemWidth();
    const int h = height();
    for (int i = 0; i < titleArray_.size(); ++i) {
        auto* item = new QWidget(contentView());
        item->setObjectName(QStringLiteral("sessionItem%1").arg(i));
        // The tag is the base plus the index; observingTapGesture subtracts the base to get the
        // index back.
        item->setProperty("tag", kItemTagBase + i);
        item->setGeometry(i * w, 0, w, h);
        auto* time = new QLabel(
            QStringLiteral("%1场").arg(titleArray_.at(i).value(QStringLiteral("time")).toString()), item);
        auto* state = new QLabel(titleArray_.at(i).value(QStringLiteral("title")).toString(), item);
        for (QLabel* label : {time, state})
            label->setAlignment(Qt::AlignCenter);
        paint(time, Qt::white, kTimeFont);
        paint(state, kStateColour, kStateFont);
        const int timeHeight = time->sizeHint().height();
        const int stateHeight = state->sizeHint().height();
        // At height 60, with a time 20 tall and a state 15 tall, the gap is 8: the time sits at 8
        // and the state at 37.
        const int gap = (h - timeHeight - stateHeight) / 3;
        time->setGeometry(0, gap, w, timeHeight);
        state->setGeometry(0, h - gap - stateHeight, w, stateHeight);
        // The recognizer is a child of the item, so it is deleted with the item.
        new TapRecognizer(item, [this, i] { observingTapGesture(kItemTagBase + i); });
        item->show();
        items_.append(item);
    }
    setContentSize(QSize(static_cast<int>(items_.size()) * w, h));
    indicatorView_ = new QLabel(contentView());
    indicatorView_->setObjectName(QStringLiteral("indicatorView"));
    indicatorView_->setStyleSheet(QStringLiteral("background: white; border-radius: 5px;"));
    // The marker is inset 5 on each side of a tab.
    indicatorView_->setGeometry(5, 5, w - 10, h - 10);
    // Lowering keeps the marker behind the tabs created before it.
    indicatorView_->lower();
    indicatorView_->hide();
    // currentIndex_ is reset to 0 with the marker hidden, so the first tap, even on tab 0, goes
    // through the first-selection path.
    currentIndex_ = 0;
}

void KLHSecKillScheduleToolView::observingTapGesture(int tag)
{
    const int index = tag - kItemTagBase;
    selectedTimeAtIndex(index);
    if (clickedTimeAtIndex_)
        clickedTimeAtIndex_(index);
}

void KLHSecKillScheduleToolView::selectedTimeAtIndex(int index)
{
    // Out-of-range taps and re-taps of the current tab are ignored. Index 0 is exempt because
    // currentIndex_ starts at 0 and the first selection of tab 0 must go through.
    if (index < 0 || index >= items_.size() || (index != 0 && index == currentIndex_))
        return;
    // The first selection has no marker to move yet: a white marker sliding in under white labels
    // would show a blank box, so it appears on the item, its labels already in the accent colour.
    if (indicatorView_->isHidden()) {
        QRect frame = indicatorView_->geometry();
        frame.moveCenter(QPoint(items_.at(index)->geometry().center().x(), frame.center().y()));
        indicatorView_->setGeometry(frame);
        indicatorView_->show();
        finishSelection(index);
        return;
    }
    // During the slide only the target tab takes mouse events; finishSelection turns them back on
    // for all tabs.
    for (QWidget* item : std::as_const(items_))
        item->setAttribute(Qt::WA_TransparentForMouseEvents, item != items_.at(index));
    // The previous tab goes back to the plain colours and sizes.
    if (index != currentIndex_)
        styleItem(currentIndex_, false);
    const int from = indicatorView_->geometry().center().x();
    const int to = items_.at(index)->geometry().center().x();
    // The marker's centre goes from `from` to `to` along the progress: from 60 to 180, a progress
    // of 0.5 puts it at 120.
    move_->start(
        kMoveMs, ClockAnimation::Curve::EaseOut,
        [this, from, to](qreal progress) {
            QRect frame = indicatorView_->geometry();
            frame.moveCenter(QPoint(from + qRound((to - from) * progress), frame.center().y()));
            indicatorView_->setGeometry(frame);
        },
        [this, index](bool finished) {
            // Only a run that reports finished commits the selection.
            if (finished)
                finishSelection(index);
        });
}

void KLHSecKillScheduleToolView::finishSelection(int index)
{
    currentIndex_ = index;
    styleItem(index, true);
    // Centres the tab where possible: at width 360, a tab centred at 540 asks for offset 360,
    // which is clamped to the 240 that 600 of content allows.
    const int centred = items_.at(index)->geometry().center().x() - width() / 2;
    const int maxOffset = qMax(0, contentSize().width() - width());
    setContentOffset(QPoint(qBound(0, centred, maxOffset), 0), true);
    for (QWidget* item : std::as_const(items_))
        item->setAttribute(Qt::WA_TransparentForMouseEvents, false);
}

void KLHSecKillScheduleToolView::styleItem(int index, bool selected)
{
    QWidget* item = itemAt(index);
    if (!item)
        return;
    // buildItems gave each tab exactly two direct labels, time first and then state; any other
    // shape is left unstyled.
    const QList<QLabel*> labels = item->findChildren<QLabel*>(Qt::FindDirectChildrenOnly);
    if (labels.size() != 2)
        return;
    // At a scale of 1.2 the selected tab's time is 20.4 points and its state 14.4.
    const qreal scale = selected ? kSelectedScale : 1;
    paint(labels.at(0), selected ? kAccent : QColor(Qt::white), kTimeFont * scale);
    paint(labels.at(1), selected ? kAccent : kStateColour, kStateFont * scale);
}
