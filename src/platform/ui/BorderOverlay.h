#pragma once

#include <QColor>
#include <QWidget>

// A hairline drawn over a view and all its subviews, as a phone view's layer border is. It covers
// its superview, follows its size and lets taps through. Made after the superview's other subviews,
// so that it lies on top of them.
class BorderOverlay : public QWidget
{
    Q_OBJECT

public:
    BorderOverlay(QWidget* view, const QColor& color, qreal width = 1);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    QColor color_;
    qreal width_;
};
