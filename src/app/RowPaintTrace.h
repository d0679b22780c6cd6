#pragma once

#include <QObject>
#include <QStringList>

// Writes one log line when a named screen first draws rows of its list or grid (a table or collection
// cell), with the time on the system's monotonic clock, so that a benchmark can time a tap to the
// screen's content from outside. Each new view of the screen is reported once. Off unless the
// environment names the screens, as their view controllers' class names:
// REBATE_TRACE_ROWS=KLHomeSecKillViewController,OrderListViewController.
class RowPaintTrace : public QObject
{
public:
    static constexpr const char* kVariable = "REBATE_TRACE_ROWS";

    // A trace when the environment asks for one, else nothing is watched.
    static void installFromEnvironment(QObject* parent);

    RowPaintTrace(const QStringList& screens, QObject* parent);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The view of a traced screen that holds the widget inside a row, not yet reported; nullptr
    // otherwise.
    QWidget* unreportedScreenOf(QWidget* widget) const;

    QStringList screens_;
};
