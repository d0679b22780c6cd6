/*
 * Lays out the category bar and moves its selection. At construction each name is measured one
 * point larger than it is drawn, capped at kMaxNameGaps gaps, and placed left to right, starting
 * half a gap in, one gap apart. Their x positions and widths go into two parallel lists that every
 * later step reads, and the anchor is then fixed from the name that spans the screen's middle. A
 * selection deselects the previous name, scrolls by scrollOffsetFor, marks the new name and slides
 * the underline to the new name's x and width.
 */
#include "catalogue/QJSlideButtonView.h"

#include "platform/foundation/Log.h"
#include "platform/ui/Button.h"
#include "platform/ui/ClockAnimation.h"
#include "platform/ui/Font.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/ViewController.h"
#include "platform/ui/Window.h"

#include <QFontMetricsF>
#include <algorithm>

namespace {
const QColor kAccent(244, 62, 121);
// Gaps and font size scale from a 414 by 736 design screen. A 375-wide screen gets a gap of 375 *
// 20 / 414 ≈ 18.1, and a 667-high screen gets a font size of 667 * 15 / 736 ≈ 13.6.
constexpr qreal kDesignWidth = 414;
constexpr qreal kDesignGap = 20;
constexpr qreal kDesignHeight = 736;
constexpr qreal kDesignFontSize = 15;
// A name is measured within a box this many gaps wide.
constexpr int kMaxNameGaps = 11;

QRectF lineFrame(qreal x, qreal width)
{
    return {x, QJSlideButtonView::kLineTop, width, QJSlideButtonView::kLineHeight};
}

// Only x and width move; y and height stay those of `from`, so the underline keeps its row.
QRectF interpolated(const QRectF& from, const QRectF& to, qreal progress)
{
    return {from.x() + (to.x() - from.x()) * progress, from.y(),
            from.width() + (to.width() - from.width()) * progress, from.height()};
}
} // namespace

QJSlideButtonView::QJSlideButtonView(ViewController* controller, const QStringList& titleArr)
    : ScrollView(controller->view()), titleArr_(titleArr), lineMove_(new ClockAnimation(this))
{
    setGeometry(getViewFrame());
    setBackgroundColor(Qt::white);
    setPagingEnabled(false);
    setShowsHorizontalScrollIndicator(false);
    setShowsVerticalScrollIndicator(false);
    confingSubviews();
    locateCenterWordPosition();
    show();
}

QRect QJSlideButtonView::getViewFrame()
{
    return {0, 0, Window::screenSize().width(), kHeight};
}

qreal QJSlideButtonView::gapFor(qreal screenWidth)
{
    return screenWidth * kDesignGap / kDesignWidth;
}

qreal QJSlideButtonView::fontSizeFor(qreal screenHeight)
{
    return screenHeight * kDesignFontSize / kDesignHeight;
}

std::optional<qreal> QJSlideButtonView::scrollOffsetFor(int chosen, int selected, qreal chosenX,
                                                        const Measures& m)
{
    std::optional<qreal> offset;
    // Moving right: a name still left of the anchor leaves the bar still, and a name near the end
    // scrolls to the last screenful; otherwise the name's x lands on the anchor. With anchor 150,
    // content 800 and screen 375, a name at 500 gives 350, while one at 600 leaves 200 < 225 and
    // gives 425.
    if (chosen > selected) {
        if (chosenX < m.anchor)
            offset = std::nullopt;
        else if (m.contentWidth - chosenX < m.screenWidth - m.anchor)
            offset = m.contentWidth - m.screenWidth;
        else
            offset = chosenX - m.anchor;
    } else if (chosen < selected) {
        // Moving left: a name left of the anchor brings back the start, and one whose remaining
        // content less two gaps is narrower than the anchor leaves the bar still; otherwise it
        // goes to the anchor. When chosen equals selected, neither branch runs and the result is
        // nothing.
        if (chosenX < m.anchor)
            offset = 0;
        else if (m.contentWidth - chosenX - 2 * m.gap < m.anchor)
            offset = std::nullopt;
        else
            offset = chosenX - m.anchor;
    }
    // A bar whose names all fit has nowhere to go; no other bar goes past either end.
    if (offset)
        offset = std::clamp<qreal>(*offset, 0, std::max<qreal>(0, m.contentWidth - m.screenWidth));
    return offset;
}

void QJSlideButtonView::confingSubviews()
{
    const QSize screen = Window::screenSize();
    const qreal gap = gapFor(screen.width());
    const qreal fontSize = fontSizeFor(screen.height());
    const QFontMetricsF metrics(Font::systemFontOfSize(fontSize + 1));
    // x ends one full gap past the last name, so the content is that wide. With gap 20 and names
    // 40 and 60 wide, the names sit at 10 and 70 and the content is 150.
    qreal x = gap / 2;
    for (int i = 0; i < titleArr_.size(); ++i) {
        // Measured one point larger than drawn, so each button is slightly wider than its text; a
        // very long name is cut to 11 gaps.
        const qreal width = std::min(metrics.horizontalAdvance(titleArr_.at(i)), kMaxNameGaps * gap);
        addButton(i, x, width, fontSize);
        titleContentOrigin_X_Arr_.append(x);
        titleContentSize_Width_Arr_.append(width);
        x += width + gap;
    }
    // Truncated to whole points; measures() reads this copy.
    contentSize_width_ = static_cast<qint64>(x);
    setContentSize(QSize(static_cast<int>(contentSize_width_), kHeight));

    lineView_ = new ImageView(contentView());
    lineView_->setAutoFillBackground(true);
    QPalette palette = lineView_->palette();
    palette.setColor(QPalette::Window, kAccent);
    lineView_->setPalette(palette);
    // With no names the underline gets no geometry.
    if (!titleArr_.isEmpty())
        lineView_->setGeometry(
            lineFrame(titleContentOrigin_X_Arr_.first(), titleContentSize_Width_Arr_.first()).toRect());
    lineView_->show();
}

void QJSlideButtonView::addButton(int index, qreal x, qreal width, qreal fontSize)
{
    auto* button = new Button(contentView());
    // The object name carries 10000 plus the index, e.g. slideButton10003 for the fourth name.
    button->setObjectName(QStringLiteral("slideButton%1").arg(kButtonTagBase + index));
    button->setText(titleArr_.at(index));
    button->setFont(Font::systemFontOfSize(fontSize));
    button->setBackgroundColor(Qt::white);
    button->setAdjustsImageWhenHighlighted(false);
    button->setGeometry(QRectF(x, 0, width, kButtonHeight).toRect());
    // The index is captured by value, so each button selects its own name.
    connect(button, &Button::clicked, this, [this, index] { selectType(index); });
    buttons_.append(button);
    // Only the first button starts selected, matching BeforeButtonTag_ 0.
    setButtonSelected(index, index == 0);
    button->show();
}

void QJSlideButtonView::locateCenterWordPosition()
{
    // The anchor stays 0 when no name spans the middle, e.g. when the middle falls in a gap or
    // past the last name. The test uses truncated x and width.
    const qreal middle = Window::screenSize().width() / 2.0;
    for (int i = 0; i < titleContentOrigin_X_Arr_.size(); ++i) {
        const auto x = static_cast<qint64>(titleContentOrigin_X_Arr_.at(i));
        const auto width = static_cast<qint64>(titleContentSize_Width_Arr_.at(i));
        if (x < middle && x + width > middle)
            centerWordLocation_X_ = x;
    }
}

QJSlideButtonView::Measures QJSlideButtonView::measures() const
{
    const qreal screenWidth = Window::screenSize().width();
    return {qreal(centerWordLocation_X_), qreal(contentSize_width_), screenWidth, gapFor(screenWidth)};
}

Button* QJSlideButtonView::button(int index) const
{
    // value() yields nullptr for an index outside the list, which isSelected and setButtonSelected
    // treat as nothing to do.
    return buttons_.value(index);
}

bool QJSlideButtonView::isSelected(int index) const
{
    const Button* chosen = button(index);
    return chosen && chosen->property("selected").toBool();
}

void QJSlideButtonView::selectType(int index)
{
    // A tap on the name already selected neither moves anything nor calls the block.
    if (index == BeforeButtonTag_)
        return;
    select(index);
    // Only taps reach the block; setSBScrollViewContentOffset goes straight to select.
    if (sbBlock_)
        sbBlock_(index);
}

void QJSlideButtonView::setSBScrollViewContentOffset(int index)
{
    select(index);
}

// The selection moves at once, so that a second tap during the underline's slide starts from the
// name the first one chose.
void QJSlideButtonView::select(int index)
{
    // Out-of-range indexes are dropped before the previous name is deselected, so the old
    // selection stays intact.
    if (index < 0 || index >= buttons_.size())
        return;
    changeBeforeBtStatus([this, index] {
        // scrollFor must run before BeforeButtonTag_ changes, because scrollOffsetFor compares the
        // new index with the old one to pick a direction.
        scrollFor(index);
        setButtonSelected(index, true);
        BeforeButtonTag_ = index;
        startAnimation(index);
    });
}

void QJSlideButtonView::scrollFor(int index)
{
    const std::optional<qreal> offset = scrollOffsetFor(index, static_cast<int>(BeforeButtonTag_),
                                                        titleContentOrigin_X_Arr_.at(index), measures());
    if (!offset) {
        // No offset means the bar stays put; the case is only logged.
        Log::write(QStringLiteral("no any reaction"));
        return;
    }
    setContentOffset(QPoint(qRound(*offset), 0), true);
}

void QJSlideButtonView::changeBeforeBtStatus(const std::function<void()>& block)
{
    // The previous name is deselected first, so selecting the current index again through
    // setSBScrollViewContentOffset ends with it selected.
    setButtonSelected(static_cast<int>(BeforeButtonTag_), false);
    block();
}

void QJSlideButtonView::setButtonSelected(int index, bool selected)
{
    if (Button* chosen = button(index)) {
        chosen->setProperty("selected", selected);
        chosen->setTitleColor(selected ? kAccent : QColor(Qt::black));
    }
}

void QJSlideButtonView::startAnimation(int index)
{
    Log::write(QStringLiteral("当前分类--->>%1").arg(titleArr_.at(index)));
    // The underline starts from its current geometry, so a new selection during a slide carries on
    // from where the line is.
    const QRectF from = lineView_->geometry();
    const QRectF to = lineFrame(titleContentOrigin_X_Arr_.at(index), titleContentSize_Width_Arr_.at(index));
    lineMove_->start(kLineMoveMs, ClockAnimation::Curve::EaseOut, [this, from, to](qreal progress) {
        lineView_->setGeometry(interpolated(from, to, progress).toRect());
    });
}
