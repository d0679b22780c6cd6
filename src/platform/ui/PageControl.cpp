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
    setCurrentPage(currentPage_);
    update();
}

void PageControl::setCurrentPage(int page)
{
    currentPage_ = std::clamp(page, 0, std::max(0, numberOfPages_ - 1));
    update();
}

void PageControl::setPageIndicatorTintColor(const QColor& color)
{
    pageIndicatorTintColor_ = color;
    update();
}

void PageControl::setCurrentPageIndicatorTintColor(const QColor& color)
{
    currentPageIndicatorTintColor_ = color;
    update();
}

void PageControl::setHidesForSinglePage(bool hides)
{
    hidesForSinglePage_ = hides;
    update();
}

bool PageControl::showsDots() const
{
    return numberOfPages_ > (hidesForSinglePage_ ? 1 : 0);
}

QSize PageControl::sizeForNumberOfPages(int count) const
{
    const int dots = std::max(0, count);
    return {dots * kDotDiameter + std::max(0, dots - 1) * kDotSpacing, 37};
}

QPointF PageControl::dotCentre(int page) const
{
    const qreal rowWidth = sizeForNumberOfPages(numberOfPages_).width();
    const qreal left = (width() - rowWidth) / 2;
    return {left + page * (kDotDiameter + kDotSpacing) + kDotDiameter / 2.0, height() / 2.0};
}

void PageControl::paintEvent(QPaintEvent*)
{
    if (!showsDots())
        return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    constexpr qreal radius = kDotDiameter / 2.0;
    for (int page = 0; page < numberOfPages_; ++page) {
        painter.setBrush(page == currentPage_ ? currentPageIndicatorTintColor_ : pageIndicatorTintColor_);
        painter.drawEllipse(dotCentre(page), radius, radius);
    }
}

// The press is taken so that the release comes here.
void PageControl::mousePressEvent(QMouseEvent* event)
{
    event->setAccepted(showsDots());
}

void PageControl::mouseReleaseEvent(QMouseEvent* event)
{
    if (!showsDots() || !rect().contains(event->position().toPoint()))
        return;
    const int step = event->position().x() < dotCentre(currentPage_).x() ? -1 : 1;
    const int page = std::clamp(currentPage_ + step, 0, numberOfPages_ - 1);
    if (page == currentPage_)
        return;
    setCurrentPage(page);
    Q_EMIT valueChanged(page);
}
