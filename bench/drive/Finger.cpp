/*
 * Runs xdotool as a blocking child process with DISPLAY set to the app's display. The constructor
 * looks up the app's window once; moves are then made relative to that window, and clicks land
 * wherever the pointer is.
 */
#include "drive/Finger.h"

#include <QProcess>
#include <QProcessEnvironment>

Finger::Finger(const QString& display, qint64 pid) : display_(display)
{
    // With --sync, xdotool waits until a visible window of the pid exists; the 10 s wait in
    // xdotool() bounds this.
    const QString window =
        xdotool({QStringLiteral("search"), QStringLiteral("--sync"), QStringLiteral("--onlyvisible"),
                 QStringLiteral("--pid"), QString::number(pid)});
    // Takes the first window id when several match; it is empty if the search printed nothing.
    window_ = window.section(u'\n', 0, 0).trimmed();
}

void Finger::tap(QPoint point)
{
    moveTo(point);
    click();
}

void Finger::moveTo(QPoint point)
{
    xdotool({QStringLiteral("mousemove"), QStringLiteral("--window"), window_, QString::number(point.x()),
             QString::number(point.y())});
}

void Finger::click()
{
    xdotool({QStringLiteral("click"), QStringLiteral("1")});
}

QString Finger::xdotool(const QStringList& arguments) const
{
    QProcess tool;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("DISPLAY"), display_);
    tool.setProcessEnvironment(environment);
    tool.start(QStringLiteral("xdotool"), arguments);
    // Bounded to 10 s; whatever output arrived by then is returned.
    tool.waitForFinished(10000);
    return QString::fromUtf8(tool.readAllStandardOutput());
}
