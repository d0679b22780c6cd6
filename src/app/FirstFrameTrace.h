#pragma once

#include <QElapsedTimer>
#include <QObject>

// Writes one log line when the window's first frame is drawn, with the time since the trace began, so
// that the start-up benchmark can measure the first frame from outside. The frame is drawn when the
// first paint and the flush that follows it are over: the line goes out once the event loop is back.
class FirstFrameTrace : public QObject
{
public:
    explicit FirstFrameTrace(QObject* parent = nullptr);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QElapsedTimer elapsed_;
};
