#pragma once

#include <QPoint>
#include <QString>
#include <QStringList>

// Taps on the app's window (points from its top left corner) through xdotool on the app's display.
class Finger
{
public:
    // Waits for the process's visible window.
    Finger(const QString& display, qint64 pid);

    void tap(QPoint point);
    // A tap in two steps, so that the press alone can be timed: first the pointer goes to the point,
    // then the button goes down and up.
    void moveTo(QPoint point);
    void click();

private:
    QString xdotool(const QStringList& arguments) const;

    QString display_;
    QString window_;
};
