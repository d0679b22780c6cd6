// The start-up benchmark's yardstick: a bare Qt Widgets window of the phone's size with one label,
// started as the app is, that quits after its first paint.
#include "FirstPaintExit.h"

#include <QApplication>
#include <QLabel>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    FirstPaintExit trace(&app);
    QLabel window(QStringLiteral("rebate"));
    window.setAlignment(Qt::AlignCenter);
    window.resize(375, 667);
    window.show();
    return QApplication::exec();
}
