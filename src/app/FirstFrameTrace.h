#pragma once

#include <QElapsedTimer>
#include <QObject>

// Writes one log line when the window first paints, with the time since the trace began, so that the
// start-up benchmark can measure the first frame from outside.
class FirstFrameTrace : public QObject
{
public:
    explicit FirstFrameTrace(QObject* parent = nullptr);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QElapsedTimer elapsed_;
};
