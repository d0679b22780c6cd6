#pragma once

#include "kit/SuperViewController.h"

// The message centre.
class MsgCenterViewController : public SuperViewController
{
    Q_OBJECT

protected:
    void viewDidLoad() override;
};
