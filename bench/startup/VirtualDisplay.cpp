/*
 * Gives the benchmarks a display to draw on: the one named by REBATE_BENCH_DISPLAY if set,
 * otherwise a private Xvfb that is started here and stopped on destruction.
 */
#include "VirtualDisplay.h"

VirtualDisplay::VirtualDisplay()
{
    name_ = qEnvironmentVariable("REBATE_BENCH_DISPLAY");
    if (!name_.isEmpty())
        return;
    server_.start(QStringLiteral("Xvfb"),
                  {QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-screen"),
                   QStringLiteral("0"), QStringLiteral("600x900x24"), QStringLiteral("-nolisten"),
                   QStringLiteral("tcp")});
    // With -displayfd 1 the server writes the display number it picked as a line on standard
    // output; if none arrives within ten seconds, the name stays empty.
    if (server_.waitForReadyRead(10000))
        name_ = QStringLiteral(":") + QString::fromLatin1(server_.readLine()).trimmed();
}

VirtualDisplay::~VirtualDisplay()
{
    if (server_.state() == QProcess::NotRunning)
        return;
    server_.terminate();
    server_.waitForFinished(5000);
}

QStringList VirtualDisplay::environment() const
{
    return {QStringLiteral("QT_QPA_PLATFORM=xcb"), QStringLiteral("DISPLAY=") + name_};
}
