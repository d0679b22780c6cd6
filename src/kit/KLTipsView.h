#pragma once

#include <QList>
#include <QRectF>
#include <QWidget>
#include <functional>

class ClockAnimation;
class QLabel;
class TransformEffect;

// A brief toast: one line of white 15-point text on a black rounded box in the middle of the key
// window. It pops up at 1.2 times its size, holds for a second, then shrinks back while fading out
// and removes itself. Nothing keeps a list of toasts: two shown together lie on top of each other.
class KLTipsView : public QWidget
{
    Q_OBJECT

public:
    // From the show call to the start of the hiding animation.
    static constexpr qint64 kHoldMs = 1000;
    // The hiding animation's length when the toast is shown without a duration.
    static constexpr qint64 kDefaultHideMs = 400;

    static void showTips(const QString& tips);
    // `duration` (seconds) is the length of each of the pop-up animations and of the hiding one.
    static void showTips(const QString& tips, double duration);

    // A bare box without a label.
    explicit KLTipsView(QWidget* parent = nullptr);
    explicit KLTipsView(const QString& tips, QWidget* parent = nullptr);

    // Builds the label and sizes the box around it, centred on the key window.
    void createTips(const QString& tips);
    // Puts the box on the key window and runs its animations.
    void showWithDuration(double duration);

    QLabel* tipLabel() const { return tipLabel_; }
    qreal transformScale() const;
    qreal alpha() const;
    // The box as drawn: its geometry scaled about its centre.
    QRectF frame() const;

    // The toasts on the window (the key window by default), the topmost last.
    static QList<KLTipsView*> visibleTips(const QWidget* window = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void animateScale(qint64 durationMs, qreal scale, std::function<void(bool)> completion = {});
    void hideAnimated(qint64 durationMs);

    QLabel* tipLabel_ = nullptr;
    TransformEffect* effect_;
    ClockAnimation* animation_;
};
