#pragma once

#include "kit/SuperViewController.h"

// The user's profile: avatar, name, bindings and area.
class ProfileViewController : public SuperViewController
{
    Q_OBJECT

public:
    ProfileViewController() { setTitle(QStringLiteral("个人资料")); }
};
