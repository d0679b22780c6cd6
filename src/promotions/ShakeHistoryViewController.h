#pragma once

#include "kit/SuperViewController.h"

// The past results of the shake game.
class ShakeHistoryViewController : public SuperViewController
{
    Q_OBJECT

public:
    ShakeHistoryViewController() { setTitle(QStringLiteral("摇奖记录")); }
};
