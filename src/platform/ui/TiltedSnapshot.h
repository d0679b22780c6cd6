#pragma once

#include <QPixmap>
#include <QPointer>
#include <QWidget>

// A picture of a view, drawn tilted about the view's centre in its place while the view hides, as a
// rotation of the view's layer looks on the phone. The view shows again when the snapshot goes.
class TiltedSnapshot : public QWidget
{
    Q_OBJECT

public:
    explicit TiltedSnapshot(QWidget* view);
    ~TiltedSnapshot() override;

    // Clockwise, in radians.
    void setAngle(qreal radians);
    qreal angle() const { return angle_; }
    // Takes the view's new place; a hidden view tells nobody that it moved.
    void follow();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QPointer<QWidget> view_;
    QPixmap picture_;
    qreal angle_ = 0;
};
