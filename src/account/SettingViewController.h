#pragma once

#include "kit/SuperViewController.h"

// The settings screen, with the logout button.
class SettingViewController : public SuperViewController
{
    Q_OBJECT

public:
    SettingViewController() { setTitle(QStringLiteral("设置")); }
};
