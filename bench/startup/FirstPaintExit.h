#pragma once

#include <QElapsedTimer>
#include <QObject>

// Says on standard error when the first frame is drawn (the first paint and its flush are over), as
// the app's own trace does, and ends the event loop.
class FirstPaintExit : public QObject
{
public:
    explicit FirstPaintExit(QObject* parent);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QElapsedTimer elapsed_;
};
