/*
 * Lays out the bar once, at construction: one button per title, then a content size, then the
 * indicator. A tap on an unselected button goes through anmatiedBtn, which recolours every button
 * and animates the indicator's width and centre toward the chosen one. Only taps tell the
 * delegate. Buttons are found again by their "tag" property.
 */
#include "kit/JMTitleScrollView.h"

#include "kit/JMTitleScrollViewDelegate.h"
#include "platform/ui/Button.h"
#include "platform/ui/ClockAnimation.h"
#include "platform/ui/Font.h"
#include "platform/ui/Window.h"

#include <QPalette>

namespace {
constexpr qreal kTextInset = 12;
constexpr qreal kButtonTop = 5;
constexpr int kIndicatorHeight = 2;

// Rounds a linear blend: from 20 to 40 at progress 0.5 gives 30.
int between(int from, int to, qreal progress)
{
    return qRound(from + (to - from) * progress);
}
} // namespace

JMTitleScrollView::JMTitleScrollView(const QRect& frame, const QStringList& titleArray, double fontSize,
                                     double textLength, double buttonSpacing, unsigned type, QWidget* parent)
    : ScrollView(parent), type_(type), titleArray_(titleArray), buttonSpacing_(buttonSpacing),
      fontSize_(fontSize), textLength_(textLength), slide_(new ClockAnimation(this))
{
    setGeometry(frame);
    layoutTitles();
}

void JMTitleScrollView::layoutTitles()
{
    const qreal h = height();
    const qsizetype count = titleArray_.size();
    // Without titles there is nothing to share the bar between.
    const qreal equalWidth = count > 0 ? width() / qreal(count) : 0;
    qreal widths = 0;
    for (qsizetype i = 0; i < titleArray_.size(); ++i) {
        textLength_ = titleArray_.at(i).size();
        QRectF frame(i * equalWidth, kButtonTop, equalWidth, h - 2 * kButtonTop);
        // Width is the title's character count times the font size. With size 14, spacing 10, and
        // titles "AB" and "CDE", the frames sit at x 12 (width 28) and x 50 (width 42). For type
        // 0, a 320-point bar with four titles gives 80-point frames instead.
        if (type_ != 0)
            frame = QRectF(widths + i * buttonSpacing_ + kTextInset, kButtonTop, textLength_ * fontSize_,
                           h - 2 * kButtonTop);
        // Sums the rounded button widths, which place the next button and size the content.
        widths += addTitleButton(i, frame)->width();
    }
    // Only type 1 gets content wider than its text: in the example above, 70 + 10 + 24 = 104
    // points. Every other type gets the screen width by 44.
    if (type_ == 1)
        setContentSize(QSize(
            qRound(widths + buttonSpacing_ * std::max<qsizetype>(count - 1, 0) + 2 * kTextInset), height()));
    else
        setContentSize(QSize(Window::screenSize().width(), 44));
    setBackgroundColor(Qt::white);
    setShowsHorizontalScrollIndicator(false);
    addIndicator(type_ != 0 ? fontSize_ * titleArray_.value(0).size() : equalWidth);
}

// Under the first title's place, though no title is selected yet.
void JMTitleScrollView::addIndicator(qreal firstWidth)
{
    auto* indicator = new QWidget(contentView());
    indicator->setObjectName(QStringLiteral("indicator"));
    indicator->setAutoFillBackground(true);
    QPalette palette = indicator->palette();
    palette.setColor(QPalette::Window, highlightColor_);
    indicator->setPalette(palette);
    // Sits 5 points above the bottom and is 2 points high; for text-sized titles it starts 12
    // points in, like the first button.
    indicator->setGeometry(type_ != 0 ? int(kTextInset) : 0, height() - 5, qRound(firstWidth),
                           kIndicatorHeight);
    indicator->raise();
    indicator->show();
    indicator_ = indicator;
}

Button* JMTitleScrollView::addTitleButton(qsizetype index, const QRectF& frame)
{
    auto* button = new Button(contentView());
    button->setObjectName(QStringLiteral("titleButton"));
    // The tag is how titleButton and the delegate index find this button again.
    button->setProperty("tag", qint64(kTagBase + index));
    button->setGeometry(frame.toRect());
    button->setFont(Font::systemFontOfSize(fontSize_));
    button->setText(titleArray_.at(index));
    setSelected(button, false);
    connect(button, &Button::clicked, this, [this, button] { observeTitleButtonClicked(button); });
    button->show();
    buttons_.append(button);
    return button;
}

Button* JMTitleScrollView::titleButton(qint64 index) const
{
    for (Button* button : buttons_) {
        if (button->property("tag").toLongLong() == kTagBase + index)
            return button;
    }
    return nullptr;
}

bool JMTitleScrollView::isSelected(const Button* button) const
{
    return button && button->property("selected").toBool();
}

void JMTitleScrollView::setSelected(Button* button, bool selected)
{
    button->setProperty("selected", selected);
    button->setTitleColor(selected ? highlightColor_ : normalColor_);
}

void JMTitleScrollView::observeTitleButtonClicked(Button* button)
{
    // A tap on the already selected title neither animates nor tells the delegate.
    if (isSelected(button))
        return;
    anmatiedBtn(button);
    if (tDelegate_)
        tDelegate_->clickedTitleView(this, button->property("tag").toLongLong() - kTagBase);
}

void JMTitleScrollView::anmatiedBtn(Button* button)
{
    for (Button* each : std::as_const(buttons_))
        setSelected(each, false);
    if (button)
        setSelected(button, true);
    // A null button slides the indicator toward an empty rect at the origin.
    const QRect target = button ? button->geometry() : QRect();
    const QRect start = indicator_->geometry();
    const int targetCentre = target.x() + target.width() / 2;
    // On each frame, the indicator's width and centre move together from the starting geometry
    // toward the target's; its top and height stay as they were.
    slide_->start(
        kSlideMs, ClockAnimation::Curve::EaseOut,
        [this, start, target, targetCentre](qreal progress) {
            const int w = between(start.width(), target.width(), progress);
            const int centre = between(start.x() + start.width() / 2, targetCentre, progress);
            indicator_->setGeometry(centre - w / 2, start.y(), w, start.height());
        },
        [this, target](bool finished) {
            // Only type 1 scrolls, and only when the completion reports that the slide finished.
            if (finished && type_ == 1)
                scrollToKeepInView(target);
        });
}

void JMTitleScrollView::setBottomViewAtIndex(qint64 index)
{
    anmatiedBtn(titleButton(index));
}

void JMTitleScrollView::scrollToKeepInView(const QRect& selected)
{
    const qreal w = width();
    const qreal x = selected.x();
    const qreal offset = contentOffset().x();
    qreal next = 0;
    // Scrolls when the title is more than half a width from the offset, or past the middle. With
    // width 320 and content 800, a title at 400 gives min(240, 480) = 240; a title at 100 with
    // offset 0 gives 0.
    if (std::abs(x - offset) > w / 2 || x > w / 2)
        next = std::min(x - w / 2, contentSize().width() - w);
    // A title near the start would pull the bar past its first button.
    setContentOffset(QPoint(qRound(std::max<qreal>(next, 0)), 0), true);
}
