#pragma once

#include "platform/ui/ViewController.h"

// The "我的" tab of a logged-in user (scene "MineVC" of the storyboard "Mine").
class MineViewController : public ViewController
{
    Q_OBJECT

public:
    MineViewController();
};
