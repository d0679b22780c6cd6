#pragma once

#include <QPointer>
#include <QRect>
#include <QWidget>

class NavigationItem;
class QMouseEvent;

// Holds a navigation item's widgets in the bar. As on the phone, a bar item is easier to hit than it
// is drawn: each reaches the bar's full height and a few points aside, and the outermost ones reach
// the bar's edge, so a small picture button is not missed by a point. A press that lands on the
// holder goes to the item whose reach holds it, and so does the rest of that press.
class BarItemHolder : public QWidget
{
public:
    explicit BarItemHolder(const NavigationItem& item);

    static constexpr int kReach = 8;

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void take(QPoint point);
    void consider(const QList<QWidget*>& row, bool fromLeft, QPoint point, int& nearestDistance);
    void forward(QMouseEvent* event);

    const NavigationItem& item_;
    QPointer<QWidget> target_;
    QRect reach_;
    bool forwarding_ = false;
};
