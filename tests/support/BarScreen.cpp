/*
 * A test screen whose bar kind decides whether the navigation bar is hidden, whether the view
 * extends under it, and which tint and background image the bar gets on each appearance. On
 * leaving it sets the tint to kTidied and clears the image, so a frame showing that colour reveals
 * a bar nobody set up again. background(), items() and top() give the colours and offset a test
 * expects to see for the kind.
 */
#include "BarScreen.h"

#include "platform/ui/NavigationBar.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/NavigationItem.h"

#include <QPixmap>
#include <QWidget>

const char* BarScreen::nameOf(Bar bar)
{
    switch (bar) {
    case Bar::Hidden:
        return "hidden";
    case Bar::ClearOverContent:
        return "clear over content";
    case Bar::Coloured:
        return "coloured";
    case Bar::White:
        return "white";
    }
    // Reached only for a value outside the enum.
    return "";
}

BarScreen::BarScreen(Bar bar, QColor content, QColor marker) : bar_(bar), content_(content), marker_(marker)
{
    setPrefersNavigationBarHidden(bar == Bar::Hidden);
    setExtendsUnderNavigationBar(bar == Bar::ClearOverContent);
}

QColor BarScreen::background() const
{
    // Hidden and ClearOverContent show the content colour where the bar's background would be.
    return bar_ == Bar::Coloured ? kBarColour : bar_ == Bar::White ? QColor(Qt::white) : content_;
}

int BarScreen::top() const
{
    // Coloured and White start the view 64 down, below the bar; the other two start at the top.
    return bar_ == Bar::Hidden || bar_ == Bar::ClearOverContent ? 0 : 64;
}

QWidget* BarScreen::marker(const QColor& colour, QSize size)
{
    // The box has no parent; whoever receives it takes it.
    auto* box = new QWidget;
    box->resize(size);
    QPalette palette = box->palette();
    palette.setColor(QPalette::Window, colour);
    box->setPalette(palette);
    box->setAutoFillBackground(true);
    return box;
}

void BarScreen::viewDidLoad()
{
    QPalette palette = view()->palette();
    palette.setColor(QPalette::Window, content_);
    view()->setPalette(palette);
    navigationItem()->setLeftBarButtonItem(marker(marker_, {20, 20}));
    navigationItem()->setTitleView(marker(marker_, {40, 20}));
}

void BarScreen::viewWillAppear(bool)
{
    NavigationBar* bar = navigationController()->navigationBar();
    // A 1x1 transparent pixmap is the background for ClearOverContent; every other kind gets an
    // empty pixmap.
    QPixmap clear(1, 1);
    clear.fill(Qt::transparent);
    // These are set on every appearance, so the previous screen's settings never carry over.
    bar->setTranslucent(false);
    bar->setShadowHidden(true);
    bar->setBackgroundImage(bar_ == Bar::ClearOverContent ? clear : QPixmap());
    bar->setBarTintColor(bar_ == Bar::Coloured ? kBarColour : QColor(Qt::white));
}

// As the app's screens do, it tidies the bar as it goes, at the start of the slide and at its end.
void BarScreen::viewWillDisappear(bool)
{
    navigationController()->navigationBar()->setBarTintColor(kTidied);
}

void BarScreen::viewDidDisappear(bool)
{
    NavigationBar* bar = navigationController()->navigationBar();
    // Leaves the bar in the tidied state for whichever screen comes next.
    bar->setBackgroundImage(QPixmap());
    bar->setBarTintColor(kTidied);
}
