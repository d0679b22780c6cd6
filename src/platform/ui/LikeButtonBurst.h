#pragma once

#include <QWidget>

// The rings and sparks of a like button turning liked, drawn around the button in its superview.
// It takes no taps.
class LikeButtonBurst : public QWidget
{
    Q_OBJECT

public:
    // How far the sparks reach past the button on each side.
    static constexpr int kReach = 16;

    explicit LikeButtonBurst(QWidget* parent = nullptr);

    // Centres the burst on the button's frame (in the shared superview).
    void placeAround(const QRect& buttonFrame);
    qreal progress() const { return progress_; }
    // From 0 (nothing) over the ring and the sparks to 1 (gone again).
    void setProgress(qreal progress);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void paintRing(QPainter& painter, QPointF centre, qreal radius) const;
    void paintSparks(QPainter& painter, QPointF centre, qreal radius) const;

    qreal progress_ = 0;
};
