#pragma once

#include "platform/ui/ViewController.h"

// The "我的" tab while no one is logged in.
class NoLoginViewController : public ViewController
{
    Q_OBJECT

public:
    NoLoginViewController();
};
