/*
 * Draws a centred row of dots, one per page, with the current page's dot in its own colour. A
 * click beside the current dot steps the page by one. The dots are drawn into a cached pixmap.
 * Every setter clears it through redraw(), and resizeEvent clears it too, so paintEvent repaints
 * the dots only after a change.
 */
#include "platform/ui/PageControl.h"

#include <QMouseEvent>
#include <QPainter>
#include <algorithm>

PageControl::PageControl(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("pageControl"));
}

void PageControl::setNumberOfPages(int count)
{
    numberOfPages_ = std::max(0, count);
    // Keeps the current page valid when the page count drops. With zero pages it stays 0.
    currentPage_ = std::clamp(currentPage_, 0, std::max(0, numberOfPages_ - 1));
    redraw();
}

void PageControl::setCurrentPage(int page)
{
    const int current = std::clamp(page, 0, std::max(0, numberOfPages_ - 1));
    if (current == currentPage_)
        return;
    currentPage_ = current;
    redraw();
}

void PageControl::setPageIndicatorTintColor(const QColor& color)
{
    pageIndicatorTintColor_ = color;
    redraw();
}

void PageControl::setCurrentPageIndicatorTintColor(const QColor& color)
{
    currentPageIndicatorTintColor_ = color;
    redraw();
}

void PageControl::setHidesForSinglePage(bool hides)
{
    hidesForSinglePage_ = hides;
    redraw();
}

bool PageControl::showsDots() const
{
    // With hidesForSinglePage on, one page shows nothing; with it off, any count above zero shows
    // dots.
    return numberOfPages_ > (hidesForSinglePage_ ? 1 : 0);
}

QSize PageControl::sizeForNumberOfPages(int count) const
{
    const int dots = std::max(0, count);
    // Example: 3 dots give 3·7 + 2·9 = 39 wide. The height is a fixed 37.
    return {dots * kDotDiameter + std::max(0, dots - 1) * kDotSpacing, 37};
}

QPointF PageControl::dotCentre(int page) const
{
    const qreal rowWidth = sizeForNumberOfPages(numberOfPages_).width();
    const qreal left = (width() - rowWidth) / 2;
    // Example: in a 100-wide control, 3 dots start at (100 − 39) / 2 = 30.5, so page 1's centre is
    // at 30.5 + 16 + 3.5 = 50.
    return {left + page * (kDotDiameter + kDotSpacing) + kDotDiameter / 2.0, height() / 2.0};
}

// The dots sit over pictures that move: they are drawn anew only when they change.
void PageControl::paintEvent(QPaintEvent*)
{
    if (!showsDots())
        return;
    if (drawnDots_.isNull())
        drawnDots_ = drawDots();
    QPainter(this).drawPixmap(0, 0, drawnDots_);
}

void PageControl::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    drawnDots_ = QPixmap();
}

void PageControl::redraw()
{
    drawnDots_ = QPixmap();
    update();
}

QPixmap PageControl::drawDots() const
{
    const qreal ratio = devicePixelRatioF();
    // Sized in device pixels and tagged with the ratio, so the dots stay sharp on dense screens
    // while drawPixmap at (0, 0) still works in logical coordinates.
    QPixmap dots(size() * ratio);
    dots.setDevicePixelRatio(ratio);
    dots.fill(Qt::transparent);
    QPainter painter(&dots);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    constexpr qreal radius = kDotDiameter / 2.0;
    for (int page = 0; page < numberOfPages_; ++page) {
        painter.setBrush(page == currentPage_ ? currentPageIndicatorTintColor_ : pageIndicatorTintColor_);
        painter.drawEllipse(dotCentre(page), radius, radius);
    }
    return dots;
}

// The press is taken so that the release comes here.
void PageControl::mousePressEvent(QMouseEvent* event)
{
    // Accepting the press only when dots show lets a press on an empty control pass to the widget
    // below.
    event->setAccepted(showsDots());
}

void PageControl::mouseReleaseEvent(QMouseEvent* event)
{
    // A release outside the control is ignored, whether the finger moved off or a far-off cancel
    // release was sent.
    if (!showsDots() || !rect().contains(event->position().toPoint()))
        return;
    // Left of the current dot's centre steps back, anywhere else steps forward. The clamp stops at
    // the first and last page, and then nothing is emitted.
    const int step = event->position().x() < dotCentre(currentPage_).x() ? -1 : 1;
    const int page = std::clamp(currentPage_ + step, 0, numberOfPages_ - 1);
    if (page == currentPage_)
        return;
    setCurrentPage(page);
    // Only taps emit this. Calling setCurrentPage() from code emits nothing.
    Q_EMIT valueChanged(page);
}
