#pragma once

#include "platform/ui/ViewController.h"

// The base of screens shown as pages of the first-launch guide. The guide tells a page when it comes
// to rest on screen and when it was left; the page hides the status bar while it is shown.
class XQNewFeatureBaseVc : public ViewController
{
    Q_OBJECT

public:
    virtual void thisVcDidEnterForeground() {}
    virtual void thisVcDidEnterBackground() {}

protected:
    void viewDidAppear(bool animated) override;
    void viewWillDisappear(bool animated) override;
};
