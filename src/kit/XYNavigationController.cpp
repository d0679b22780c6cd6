/*
 * Styles the tab's navigation controller after the base view has loaded. It gives the view a
 * white, filled background and the bar an opaque white tint with a black 17-point system title.
 */
#include "kit/XYNavigationController.h"

#include "platform/ui/Font.h"
#include "platform/ui/NavigationBar.h"
#include "platform/ui/NavigationItem.h"

#include <QWidget>

namespace {
constexpr qreal kTitleFontSize = 17;
}

void XYNavigationController::viewDidLoad()
{
    NavigationController::viewDidLoad();
    QPalette palette = view()->palette();
    palette.setColor(QPalette::Window, Qt::white);
    view()->setPalette(palette);
    // Without auto-fill the white palette colour would not be painted behind the view.
    view()->setAutoFillBackground(true);

    NavigationBar* bar = navigationBar();
    bar->setTranslucent(false);
    bar->setTitleColor(Qt::black);
    bar->setTitleFont(Font::systemFontOfSize(kTitleFontSize));
    bar->setBarTintColor(Qt::white);
    bar->setBackgroundImage(QPixmap());
}
