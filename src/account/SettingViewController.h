#pragma once

#include "kit/SuperViewController.h"

// The settings screen, with the logout button under the place of its table.
class SettingViewController : public SuperViewController
{
    Q_OBJECT

public:
    SettingViewController();

    void clickToLougoutMethod();

protected:
    void viewDidLoad() override;
};
