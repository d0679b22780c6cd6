#pragma once

#include <QElapsedTimer>
#include <QObject>

// Says on standard error when the first widget is painted, as the app's own trace does, and ends
// the event loop.
class FirstPaintExit : public QObject
{
public:
    explicit FirstPaintExit(QObject* parent);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QElapsedTimer elapsed_;
};
