#pragma once

#include <QRectF>
#include <QWidget>

// One of a scroll view's indicators: a rounded bar that lies over the content as a child of it, so
// that the content still moves as pixels beneath it and a step draws again only the bar's own few
// points.
class ScrollIndicator : public QWidget
{
public:
    explicit ScrollIndicator(QWidget* content);

    // The bar, in the content's coordinates.
    void setBar(const QRectF& bar);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    // In this widget's coordinates, which cover the bar's whole points.
    QRectF bar_;
};
