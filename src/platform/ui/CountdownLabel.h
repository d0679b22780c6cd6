#pragma once

#include "platform/foundation/Clock.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <functional>

class QLabel;

// Counts seconds down to zero on a label, on the process clock. A tick comes when the whole seconds
// left change, and only then (once a second, on the second), and writes the time left into the label, by
// default through a date format applied to a GMT clock ("HH:mm:ss", so hours wrap within a day), then runs
// the tick block with the label. When a running count reaches zero the label shows zero, the timer stops and
// the end block runs once; a count started at or below zero shows zero at once and ends nothing.
//
// A label out of sight is not redrawn: while it is hidden only one timer waits, for the end, and the
// label catches up when it shows again.
class CountdownLabel : public QObject
{
public:
    using TickBlock = std::function<void(QLabel* label)>;
    using EndBlock = std::function<void()>;
    // The label's text for the whole seconds left, in place of the date format.
    using TextBlock = std::function<QString(qint64 secondsLeft)>;

    // Works on the label, which owns it.
    explicit CountdownLabel(QLabel* label);
    ~CountdownLabel() override;

    QLabel* timeLabel() const;
    QString timeFormat() const { return timeFormat_; }
    void setTimeFormat(const QString& format) { timeFormat_ = format; }
    void setTextBlock(TextBlock block) { textBlock_ = std::move(block); }
    void setTickBlock(TickBlock block) { tickBlock_ = std::move(block); }
    void setEndBlock(EndBlock block) { endBlock_ = std::move(block); }

    // Starts the count again from that many seconds (fractions kept).
    void setCountDownTime(qreal seconds);
    void stop();
    bool isCounting() const { return counting_; }
    // Whether a timer is waiting: the next tick while in sight, the end while hidden.
    bool hasPendingTimer() const;
    qint64 secondsLeft() const;

    // The default text: seconds as a time of day in GMT through the format.
    static QString textForSeconds(qint64 seconds, const QString& format);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void schedule();
    qint64 msLeft() const;
    void tick();
    void redraw();
    void finish();

    QPointer<QLabel> label_;
    Clock::TimerId pending_ = 0;
    QString timeFormat_ = QStringLiteral("HH:mm:ss");
    TextBlock textBlock_;
    TickBlock tickBlock_;
    EndBlock endBlock_;
    qint64 endMs_ = 0;
    bool counting_ = false;
};
