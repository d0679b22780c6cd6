/*
 * Hides the window's status bar once the page has appeared and shows it again as the page starts
 * to leave; a view in no window is left alone.
 */
#include "app/XQNewFeatureBaseVc.h"

#include "platform/ui/Window.h"

void XQNewFeatureBaseVc::viewDidAppear(bool animated)
{
    ViewController::viewDidAppear(animated);
    if (Window* window = Window::of(view()))
        window->setStatusBarHidden(true);
}

void XQNewFeatureBaseVc::viewWillDisappear(bool animated)
{
    ViewController::viewWillDisappear(animated);
    if (Window* window = Window::of(view()))
        window->setStatusBarHidden(false);
}
