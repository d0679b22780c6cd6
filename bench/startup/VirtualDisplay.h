#pragma once

#include <QProcess>
#include <QString>

// An X server of the benchmark's own (Xvfb, with Mesa's software OpenGL as a machine without a GPU
// has), on a display number it picks itself, for the figures that a user under X gets. The display
// named by REBATE_BENCH_DISPLAY is used instead when that is set.
class VirtualDisplay
{
public:
    VirtualDisplay();
    ~VirtualDisplay();
    VirtualDisplay(const VirtualDisplay&) = delete;
    VirtualDisplay& operator=(const VirtualDisplay&) = delete;

    // ":N", or empty when no server could be started.
    QString name() const { return name_; }
    // The environment that starts a Qt program on it.
    QStringList environment() const;

private:
    QProcess server_;
    QString name_;
};
