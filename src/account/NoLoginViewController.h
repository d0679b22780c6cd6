#pragma once

#include "platform/ui/ViewController.h"

// The "我的" tab while no one is logged in: a picture, a hint and the way to the login screen. Once
// a login is stored (one made from a web page, say) it hands the tab to the user centre.
class NoLoginViewController : public ViewController
{
    Q_OBJECT

public:
    NoLoginViewController();

    void clickBtnMethod();

protected:
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
};
