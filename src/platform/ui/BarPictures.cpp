/*
 * Renders pictures of the navigation bar for transitions and keeps the covered screens' pictures
 * by screen. take and render choose whether the bar is drawn over the stack's window colour or
 * with no background, hold lays such a picture over the bar as a label that lets taps through, and
 * release deletes that label, as the destructor does.
 */
#include "platform/ui/BarPictures.h"

#include "platform/ui/NavigationBar.h"
#include "platform/ui/ViewController.h"

#include <QLabel>

BarPictures::~BarPictures()
{
    release();
}

void BarPictures::attach(NavigationBar* bar, QWidget* stack)
{
    bar_ = bar;
    stack_ = stack;
}

QPixmap BarPictures::take(const ViewController* screen) const
{
    if (!bar_ || bar_->isHidden() || !stack_ || !stack_->isVisible())
        return {};
    return render(screen);
}

QPixmap BarPictures::render(const ViewController* screen) const
{
    if (!bar_ || !stack_ || !screen)
        return {};
    // An invalid colour is passed when the screen's content runs under the bar or the stack does
    // not fill its own background; otherwise the stack's window colour.
    const bool overContent = screen->extendsUnderNavigationBar() || !stack_->autoFillBackground();
    return bar_->picture(overContent ? QColor() : stack_->palette().color(QPalette::Window));
}

void BarPictures::keepCovered(const ViewController* screen, const QPixmap& picture)
{
    if (picture.isNull())
        covered_.remove(screen);
    else
        covered_.insert(screen, picture);
}

void BarPictures::hold(const ViewController* top)
{
    const QPixmap shown = take(top);
    // A second hold keeps the first picture.
    if (shown.isNull() || held_)
        return;
    held_ = new QLabel(stack_);
    held_->setAttribute(Qt::WA_TransparentForMouseEvents);
    held_->setPixmap(shown);
    held_->setGeometry(bar_->geometry());
    held_->raise();
    held_->show();
}

void BarPictures::release()
{
    // held_ is a QPointer, so a label already gone makes this a no-op, and holds() turns false.
    delete held_;
}
